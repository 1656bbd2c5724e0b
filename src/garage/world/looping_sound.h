// A sound that loops while something lasts (the ringing call, the band):
// its source is made on the object the first time it is wanted, its clip
// once, and both stay with the sound.
#pragma once

#include <memory>

namespace lomberhal::engine {
class AudioMixer;
class AudioSource;
class SceneObject;
struct AudioClip;
}  // namespace lomberhal::engine

namespace lomberhal {

class LoopingSound {
 public:
  using MakeClip = std::shared_ptr<engine::AudioClip> (*)();

  // Loops while `on`, at `volume`; stops otherwise. Without a mixer or an
  // owner it stays silent (a test that hands over none).
  void Loop(bool on, engine::AudioMixer* mixer, engine::SceneObject* owner, MakeClip make, float volume = 1.0f);
  // The clip to loop, made beforehand: Loop makes none then. Only before
  // the first sound (a playing source keeps its clip).
  void Use(std::shared_ptr<const engine::AudioClip> made) {
    if (source == nullptr) clip = std::move(made);
  }
  // Stops and lets go of the clip.
  void Drop();

  const engine::AudioSource* Source() const { return source; }
  const engine::AudioClip* Clip() const { return clip.get(); }

 private:
  engine::AudioSource* source = nullptr;
  std::shared_ptr<const engine::AudioClip> clip;
};

}  // namespace lomberhal
