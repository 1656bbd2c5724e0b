// The band's loop that plays at a concert: sixteen plucked notes, 0.42 s
// each, synthesised once into a mono clip at 22 050 samples a second.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio.h"

namespace lomberhal {

struct BandLoop {
  static constexpr int Rate = 22050;
  static constexpr int NoteSamples = 9261;  // 0.42 s
  static constexpr std::array<std::int32_t, 16> Melody{57, 64, 69, 64, 60, 67, 72, 67,
                                                       55, 62, 67, 62, 53, 60, 65, 60};
  static constexpr int Samples = NoteSamples * static_cast<int>(Melody.size());
  static constexpr float Volume = 0.32f;

  // Sample i of the loop (0 .. Samples − 1).
  static float Sample(int i);
  // The whole loop, made anew on every call.
  static std::shared_ptr<engine::AudioClip> Synthesise();
};

// The loop made a slice at a time, so that no frame pays for the whole of
// it: the shift makes one note's worth a frame from start-up on, and the
// loop is whole long before a concert can need it. Made at once or in
// slices, its samples are the same.
class BandLoopMaker {
 public:
  static constexpr int SliceSamples = BandLoop::NoteSamples;

  // The clip's memory is taken here, at start-up, not in a frame.
  BandLoopMaker();
  // The next slice of at most `samples` samples; nothing once whole.
  void Step(int samples = SliceSamples);
  bool Whole() const { return made == BandLoop::Samples; }
  int Made() const { return made; }
  // The whole loop: what is still missing is made now.
  std::shared_ptr<const engine::AudioClip> Clip();

 private:
  std::shared_ptr<engine::AudioClip> clip;
  int made = 0;
};

}  // namespace lomberhal
