// Loading the named pictures (PNG) and sounds (WAV) of the assets folder.
#include "engine/resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace lomberhal::engine {

namespace {

// Whether the folder holds at least one picture or sound of ours.
bool HoldsAssets(const std::filesystem::path& dir) {
  std::error_code ec;
  // The error_code overloads keep a missing or unreadable folder from throwing: the loop stops and
  // the answer is false. Only the folder's top level is searched, and ".PNG" does not match.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path ext = it->path().extension();
    if (ext == ".png" || ext == ".wav") return true;
  }
  return false;
}

}  // namespace

Resources::Resources(SDL_Renderer* renderer, std::filesystem::path assetsDir)
    : renderer_(renderer), dir_(std::move(assetsDir)) {
  if (HoldsAssets(dir_)) return;
  missing_ = "Afbeeldingen en geluiden ontbreken in " + dir_.string();
  std::fprintf(stderr, "lomberhal: %s / pictures and sounds missing\n", missing_.c_str());
}

std::filesystem::path Resources::PathOf(std::string_view name, std::string_view extension) const {
  // The empty path is the refusal that Picture and Sound test before touching the disk. Two dots
  // are refused anywhere, so "a..b" fails too.
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos ||
      name.find("..") != std::string_view::npos)
    return {};
  return dir_ / (std::string(name) + std::string(extension));
}

const Texture& Resources::Picture(std::string_view name) {
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  Texture texture;
  const auto path = PathOf(name, ".png");
  if (!path.empty() && renderer_ != nullptr) {
    if (SDL_Surface* s = IMG_Load(path.string().c_str())) {
      SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
      if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        texture = Texture(t);
      }
    }
  }
  // A failed load is stored as an empty texture, so later calls do not try the disk again. Map
  // nodes never move, so the returned reference survives later insertions.
  return pictures_.emplace(std::string(name), std::move(texture)).first->second;
}

ClipHandle Resources::Sound(std::string_view name) {
  if (auto it = sounds_.find(name); it != sounds_.end()) return it->second;
  ClipHandle clip;
  const auto path = PathOf(name, ".wav");
  if (!path.empty()) {
    if (SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb")) {
      const Sint64 size = SDL_RWsize(rw);
      // SDL reports an unknown size as negative. The upper bound, 67108864 bytes, also keeps the
      // size within the int that DecodeWav casts it to.
      if (size > 0 && size < (64LL << 20)) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        if (SDL_RWread(rw, bytes.data(), 1, bytes.size()) == bytes.size())
          clip = DecodeWav(std::string(name), bytes.data(), bytes.size());
      }
      SDL_RWclose(rw);
    }
  }
  sounds_.emplace(std::string(name), clip);
  return clip;
}

ClipHandle Resources::DecodeWav(std::string name, const void* data, std::size_t size) {
  // The bytes are read in place, not copied, so they must stay valid until the WAV is loaded.
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (rw == nullptr) return nullptr;
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The argument 1 makes SDL close rw, even on failure.
  if (SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length) == nullptr) return nullptr;
  // Convert whatever the file holds to float samples at the file's own rate.
  SDL_AudioCVT cvt;
  std::shared_ptr<AudioClip> clip;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels,
                        spec.freq) >= 0) {
    // Conversion happens in place, so the buffer needs room for the widest stage: 1000 bytes of
    // 16-bit samples need 2000 as floats.
    std::vector<std::uint8_t> work(static_cast<std::size_t>(length) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(work.data(), buffer, length);
    cvt.len = static_cast<int>(length);
    cvt.buf = work.data();
    if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
      // len_cvt is set only by a conversion. For 16-bit stereo, 1000 bytes become 2000, which is
      // 500 floats or 250 frames.
      const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
      const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(float) / spec.channels;
      clip = MakeClip(std::move(name), frames, spec.channels, spec.freq);
      std::memcpy(clip->samples.data(), work.data(), frames * spec.channels * sizeof(float));
    }
  }
  // Also reached when conversion fails, with clip still null.
  SDL_FreeWAV(buffer);
  return clip;
}

}  // namespace lomberhal::engine
