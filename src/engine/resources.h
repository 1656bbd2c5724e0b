// Named pictures and sounds from the assets folder: "<name>.png" and
// "<name>.wav". Each is loaded once and belongs to the engine; a missing one
// is an empty texture or a null clip, never an error. A folder that is not
// there at all, or holds neither, is said once: on stderr at the start, and
// in a line the frame loop draws over every screen.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/texture.h"

struct SDL_Renderer;

namespace lomberhal::engine {

class Resources {
 public:
  Resources(SDL_Renderer* renderer, std::filesystem::path assetsDir);

  const Texture& Picture(std::string_view name);
  ClipHandle Sound(std::string_view name);
  const std::filesystem::path& Folder() const { return dir_; }
  // Empty while the folder holds pictures or sounds; otherwise the Dutch line
  // naming the folder that lacks them.
  const std::string& MissingNotice() const { return missing_; }

  // Converts a WAV image in memory to a float clip (any channels, rate kept).
  static ClipHandle DecodeWav(std::string name, const void* data, std::size_t size);

 private:
  // Only plain names: a name with a path separator or ".." finds nothing.
  std::filesystem::path PathOf(std::string_view name, std::string_view extension) const;

  SDL_Renderer* renderer_;
  std::filesystem::path dir_;
  std::string missing_;
  std::map<std::string, Texture, std::less<>> pictures_;
  std::map<std::string, ClipHandle, std::less<>> sounds_;
};

}  // namespace lomberhal::engine
