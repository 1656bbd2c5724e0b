// The frames a game in another process showed: with
// SDL_VIDEO_OFFSCREEN_SAVE_FRAMES set, the offscreen video driver writes
// every frame it presents into the game's working folder as
// "SDL_window<ID>-<8-digit frame number>.bmp", so that a test sees what the
// game drew without a screen.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace lomberhal::testing {

struct SavedFrame {
  struct Rgb {
    int r, g, b;
  };
  int width = 0, height = 0;
  std::vector<Rgb> pixels;  // top row first
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The file of frame `number` (the first is 1) in `folder`, or an empty path.
inline std::filesystem::path SavedFramePath(const std::filesystem::path& folder, int number) {
  char number8[16];
  std::snprintf(number8, sizeof number8, "-%08d.bmp", number);
  const std::string suffix = number8;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("SDL_window", 0) == 0 && name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      return entry.path();
  }
  return {};
}

// Frame `number` as the driver saved it (uncompressed 24 or 32 bits a pixel,
// blue first), or nothing when it is not there or not such a picture.
inline std::optional<SavedFrame> ReadSavedFrame(const std::filesystem::path& folder, int number) {
  const std::filesystem::path file = SavedFramePath(folder, number);
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  const auto u32 = [&bytes](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                      static_cast<std::uint32_t>(bytes[at + 3]) << 24);
  };
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const std::uint32_t offset = u32(10), compression = u32(30);
  const auto width = static_cast<std::int32_t>(u32(18)), height = static_cast<std::int32_t>(u32(22));
  const int bytesPerPixel = (bytes[28] | bytes[29] << 8) / 8;
  if ((bytesPerPixel != 3 && bytesPerPixel != 4) || (compression != 0 && compression != 3) || width <= 0 ||
      height == 0)
    return std::nullopt;
  const int rows = height < 0 ? -height : height;
  const std::size_t stride = (static_cast<std::size_t>(width) * bytesPerPixel + 3) / 4 * 4;
  if (bytes.size() < offset + stride * rows) return std::nullopt;
  SavedFrame frame;
  frame.width = width;
  frame.height = rows;
  frame.pixels.reserve(static_cast<std::size_t>(width) * rows);
  for (int y = 0; y < rows; ++y) {
    // Bottom row first unless the height is negative.
    const std::size_t row = offset + stride * static_cast<std::size_t>(height < 0 ? y : rows - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = row + static_cast<std::size_t>(x) * bytesPerPixel;
      frame.pixels.push_back({bytes[at + 2], bytes[at + 1], bytes[at]});
    }
  }
  return frame;
}

}  // namespace lomberhal::testing
