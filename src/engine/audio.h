// Sound: generated or loaded clips, the mixer on the audio device, and the
// audio source and listener components. Clips are shared: a clip that its
// maker drops keeps playing to the end of the voices that use it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene_object.h"

namespace lomberhal::engine {

struct AudioClip {
  std::string name;
  std::vector<float> samples;  // interleaved when channels > 1
  int channels = 1;
  int frequency = 44100;  // samples per second per channel
  std::size_t Frames() const {
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
  }
};
using ClipHandle = std::shared_ptr<const AudioClip>;

// A clip of `frames` samples per channel, all zero, to be filled by the maker.
std::shared_ptr<AudioClip> MakeClip(std::string name, std::size_t frames, int channels, int frequency);

// Mixes every playing voice into the audio device (stereo float). Without a
// device (no audio driver) it still keeps the voices, so tests can Mix by hand.
class AudioMixer {
 public:
  // Opens the default device; `open` false keeps the mixer silent and offline.
  explicit AudioMixer(bool open = true);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int Frequency() const { return frequency_; }
  bool HasDevice() const { return device_ != 0; }
  float masterVolume = 1.0f;  // the listener's volume

  // Voices belong to an owner (an audio source); returns the voice's id.
  std::uint64_t Start(const void* owner, ClipHandle clip, float volume, bool loop);
  void StopAll(const void* owner);
  void SetVolume(const void* owner, float volume);  // the owner's looping voices
  bool IsPlaying(const void* owner) const;
  int VoiceCount() const;

  // Adds `frames` stereo frames of the current voices to out (2 floats a frame).
  void Mix(float* out, int frames);

 private:
  struct Voice;
  static void Callback(void* self, std::uint8_t* stream, int bytes);
  void Lock() const;
  void Unlock() const;

  std::uint32_t device_ = 0;
  int frequency_ = 48000;
  std::uint64_t nextId_ = 1;
  std::vector<Voice> voices_;
};

// Plays clips at its object. One-shots overlap; Play restarts the source's own clip.
class AudioSource : public Component {
 public:
  explicit AudioSource(AudioMixer& mixer) : mixer_(&mixer) {}
  ~AudioSource() override;
  std::unique_ptr<Component> Copy() const override;

  ClipHandle clip;
  bool loop = false;
  float volume = 1.0f;

  void Play();  // the source's clip, from the start, looping when `loop`
  void PlayOneShot(ClipHandle oneShot, float volumeScale = 1.0f);  // overlaps what plays
  void Stop();                                                     // every voice of this source
  bool IsPlaying() const;
  void SetVolume(float v);  // also changes voices already playing

 private:
  AudioMixer* mixer_;
};

// Marks where the scene is heard; one per scene.
class AudioListener : public Component {
 public:
  std::unique_ptr<Component> Copy() const override { return nullptr; }
};

}  // namespace lomberhal::engine
