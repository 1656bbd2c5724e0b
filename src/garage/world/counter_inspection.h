// The return inspection's sound test, a part of the shift: which sound a
// tested case plays, the last one asked for, and the source that plays it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace lomberhal::engine {
class AudioMixer;
class AudioSource;
class SceneObject;
struct AudioClip;
}  // namespace lomberhal::engine

namespace lomberhal {

class CounterInspection {
 public:
  // The sound a tested case plays ("TestSpeakerGoed" ...); empty for the lamp,
  // which has no sound test, and for a kind outside the catalogue.
  static std::string_view TestSound(std::int32_t kind, bool damaged);
  // A case of `kind` tested: the sound it asks for, kept as the last one.
  std::string_view Test(std::int32_t kind, bool damaged);
  // The sound the last test asked for (empty when it played none).
  std::string_view LastSound() const { return lastSound; }
  // Plays `clip` on a source added to `owner` at the first test with a
  // sound; a missing clip plays nothing.
  void Play(engine::SceneObject& owner, engine::AudioMixer& mixer, std::shared_ptr<const engine::AudioClip> clip);

  // Real time the case on the counter was last tested (the instrument's
  // needle swings from it).
  double TestStarted = -10.0;

 private:
  engine::AudioSource* source = nullptr;
  std::string_view lastSound;
};

}  // namespace lomberhal
