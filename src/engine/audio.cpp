// The software mixer on SDL's audio device, and the audio source component.
#include "engine/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lomberhal::engine {

// Keeps a list of playing voices, each with its own read position, and sums them into stereo float
// output. Sources start and stop voices under their own address as owner, while SDL pulls sound
// through Callback on its audio thread. The voice list is shared by both sides, so the methods
// here touch it between Lock and Unlock, which do nothing when no device is open.
struct AudioMixer::Voice {
  std::uint64_t id;
  const void* owner;
  ClipHandle clip;
  double position;  // in clip frames
  float volume;
  bool loop;
};

std::shared_ptr<AudioClip> MakeClip(std::string name, std::size_t frames, int channels, int frequency) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->channels = std::max(1, channels);
  clip->frequency = std::max(1, frequency);
  // Samples are interleaved, so 100 stereo frames take 200 floats.
  clip->samples.assign(frames * static_cast<std::size_t>(clip->channels), 0.0f);
  return clip;
}

AudioMixer::AudioMixer(bool open) {
  if (!open) return;
  // Each early return leaves device_ at 0, and the mixer then works without a device.
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{}, have{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &AudioMixer::Callback;
  want.userdata = this;
  // Only the frequency may differ from the request; SDL converts the rest, so Mix can count on
  // stereo floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return;
  frequency_ = have.freq;
  // A device opens paused. Starting it last means the first callback already sees the real
  // frequency_.
  SDL_PauseAudioDevice(device_, 0);
}

AudioMixer::~AudioMixer() {
  // Closing stops the callback before the voices it reads are destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void AudioMixer::Lock() const {
  if (device_ != 0) SDL_LockAudioDevice(device_);
}
void AudioMixer::Unlock() const {
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

std::uint64_t AudioMixer::Start(const void* owner, ClipHandle clip, float volume, bool loop) {
  // Ids begin at 1, so 0 means that nothing was started. Refusing clips without frames also keeps
  // Mix from wrapping or indexing within a length of zero.
  if (!clip || clip->Frames() == 0) return 0;
  Lock();
  const std::uint64_t id = nextId_++;
  voices_.push_back({id, owner, std::move(clip), 0.0, volume, loop});
  Unlock();
  return id;
}

void AudioMixer::StopAll(const void* owner) {
  Lock();
  std::erase_if(voices_, [owner](const Voice& v) { return v.owner == owner; });
  Unlock();
}

void AudioMixer::SetVolume(const void* owner, float volume) {
  Lock();
  for (auto& v : voices_)
    if (v.owner == owner && v.loop) v.volume = volume;
  Unlock();
}

bool AudioMixer::IsPlaying(const void* owner) const {
  Lock();
  const bool playing =
      std::any_of(voices_.begin(), voices_.end(), [owner](const Voice& v) { return v.owner == owner; });
  Unlock();
  return playing;
}

int AudioMixer::VoiceCount() const {
  Lock();
  const int n = static_cast<int>(voices_.size());
  Unlock();
  return n;
}

// Linear interpolation between the clip's frames; a mono clip goes to both ears.
void AudioMixer::Mix(float* out, int frames) {
  Lock();
  const float master = masterVolume;
  for (auto& v : voices_) {
    const AudioClip& c = *v.clip;
    const std::size_t total = c.Frames();
    // Clip frames per output frame: a 44100 Hz clip on a 48000 Hz device advances 0.91875 each
    // time, which keeps its pitch.
    const double step = static_cast<double>(c.frequency) / frequency_;
    const int ch = c.channels;
    for (int f = 0; f < frames; ++f) {
      if (v.position >= static_cast<double>(total)) {
        if (!v.loop) break;
        // The remainder keeps the fraction, so a loop of 100 frames at position 100.4 goes on at
        // 0.4 without a jump in timing.
        v.position = std::fmod(v.position, static_cast<double>(total));
      }
      const std::size_t i = static_cast<std::size_t>(v.position);
      const float t = static_cast<float>(v.position - static_cast<double>(i));
      // The last frame of a loop blends into frame 0; a one-shot has no successor and holds its
      // last frame.
      const std::size_t j = i + 1 < total ? i + 1 : (v.loop ? 0 : i);
      float left = c.samples[i * ch] + (c.samples[j * ch] - c.samples[i * ch]) * t;
      float right = left;
      if (ch > 1) right = c.samples[i * ch + 1] + (c.samples[j * ch + 1] - c.samples[i * ch + 1]) * t;
      out[2 * f] += left * v.volume * master;
      out[2 * f + 1] += right * v.volume * master;
      v.position += step;
    }
  }
  // Finished one-shots leave only here, so IsPlaying stays true until the block that reaches their
  // end is mixed. Looping voices stay until StopAll.
  std::erase_if(
      voices_, [](const Voice& v) { return !v.loop && v.position >= static_cast<double>(v.clip->Frames()); });
  Unlock();
}

void AudioMixer::Callback(void* self, std::uint8_t* stream, int bytes) {
  // Mix adds to what is there, so the buffer must start at zero. At 8 bytes a stereo frame, 8192
  // bytes make 1024 frames.
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
  // SDL holds the device lock around the callback; its mutex is recursive, so
  // Mix may take it again.
  static_cast<AudioMixer*>(self)->Mix(reinterpret_cast<float*>(stream),
                                      bytes / static_cast<int>(2 * sizeof(float)));
  float* s = reinterpret_cast<float*>(stream);
  // Several voices together can exceed full scale, so the sum is limited after mixing.
  for (int i = 0; i < bytes / static_cast<int>(sizeof(float)); ++i) s[i] = std::clamp(s[i], -1.0f, 1.0f);
}

// Voices are found by this address alone; left behind, a loop would play on and could be taken for
// that of a later source at the same address. The mixer must therefore outlive its sources.
AudioSource::~AudioSource() { mixer_->StopAll(this); }

std::unique_ptr<Component> AudioSource::Copy() const {
  auto c = std::make_unique<AudioSource>(*mixer_);
  c->clip = clip;
  c->loop = loop;
  c->volume = volume;
  return c;
}

void AudioSource::Play() {
  // Clears the source's one-shots too; with no clip set, Play amounts to Stop.
  mixer_->StopAll(this);
  mixer_->Start(this, clip, volume, loop);
}

void AudioSource::PlayOneShot(ClipHandle oneShot, float volumeScale) {
  mixer_->Start(this, std::move(oneShot), volume * volumeScale, false);
}

void AudioSource::Stop() { mixer_->StopAll(this); }

bool AudioSource::IsPlaying() const { return mixer_->IsPlaying(this); }

void AudioSource::SetVolume(float v) {
  volume = v;
  mixer_->SetVolume(this, v);
}

}  // namespace lomberhal::engine
