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

  // The whole loop, made anew on every call.
  static std::shared_ptr<engine::AudioClip> Synthesise();
};

}  // namespace lomberhal
