// Colours and points shared by the picture generators: colours are linear
// floats from the palette's hex values, points are in design units.
#pragma once

#include <cstdint>

namespace lomberhal::art {

struct Rgb {
  float r, g, b;
};

inline Rgb Hex(std::uint32_t v) {
  return {static_cast<float>((v >> 16) & 255) / 255.0f, static_cast<float>((v >> 8) & 255) / 255.0f,
          static_cast<float>(v & 255) / 255.0f};
}

inline Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

struct Point {
  float x, y;
};

}  // namespace lomberhal::art
