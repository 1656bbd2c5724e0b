// The return inspection's sound test (see counter_inspection.h).
#include "garage/world/counter_inspection.h"

#include <array>
#include <utility>

#include "engine/audio.h"
#include "engine/scene_object.h"

namespace lomberhal {

namespace {
// By article kind, sound then damaged; the lamp is tested by eye.
constexpr std::array<std::array<std::string_view, 2>, 3> TestSounds{{
    {"TestSpeakerGoed", "TestSpeakerDefect"},
    {"", ""},
    {"TestSluitingGoed", "TestSluitingDefect"},
}};
}  // namespace

std::string_view CounterInspection::TestSound(std::int32_t kind, bool damaged) {
  if (kind < 0 || kind >= static_cast<std::int32_t>(TestSounds.size())) return {};
  return TestSounds[static_cast<std::size_t>(kind)][damaged ? 1 : 0];
}

std::string_view CounterInspection::Test(std::int32_t kind, bool damaged) {
  lastSound = TestSound(kind, damaged);
  return lastSound;
}

void CounterInspection::Play(engine::SceneObject& owner, engine::AudioMixer& mixer, std::shared_ptr<const engine::AudioClip> clip) {
  if (source == nullptr) source = owner.Add<engine::AudioSource>(mixer);
  source->clip = std::move(clip);
  if (source->clip) source->Play();
}

}  // namespace lomberhal
