// A sound that loops while something lasts (see looping_sound.h).
#include "garage/world/looping_sound.h"

#include "engine/audio.h"
#include "engine/scene_object.h"

namespace lomberhal {

void LoopingSound::Loop(bool on, engine::AudioMixer* mixer, engine::SceneObject* owner, MakeClip make,
                        float volume) {
  if (!on) {
    if (source != nullptr && source->IsPlaying()) source->Stop();
    return;
  }
  // Mixer, owner, make and volume count only until the source exists; later calls just start or
  // stop it.
  if (source == nullptr) {
    if (mixer == nullptr || owner == nullptr) return;
    // A clip handed over through Use is kept, and make is not called.
    if (!clip) clip = make();
    source = owner->Add<engine::AudioSource>(*mixer);
    source->clip = clip;
    source->loop = true;
    source->volume = volume;
  }
  if (!source->IsPlaying()) source->Play();
}

void LoopingSound::Drop() {
  if (source != nullptr) {
    // The source shares ownership of the clip, so both references must go.
    source->Stop();
    source->clip.reset();
  }
  clip.reset();
}

}  // namespace lomberhal
