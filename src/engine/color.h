// Colours of the GUI: float RGBA for tints and text, 8-bit RGBA for the
// pixels of run-time textures, and the HTML hex notation the desk board uses.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lomberhal::engine {

// One texel of a run-time texture.
struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// Channels 0..1. Tints multiply: white (the default) leaves a drawing as it is.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // "#RRGGBB" or "#RRGGBBAA" (the "#" is optional); nothing for any other text.
  static std::optional<Color> FromHtml(std::string_view text);
  // Each channel clamped to 0..1, times 255, rounded to the nearest.
  Rgba8 ToBytes() const;
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace lomberhal::engine
