// Parsing and converting colours.
#include "engine/color.h"

#include <algorithm>
#include <cmath>

namespace lomberhal::engine {

namespace {

// Gives 0 to 15, or -1 for any other character, which FromHtml takes as a reason to refuse the
// whole text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// NaN is replaced first, since clamp would let it through and converting it to an integer is
// undefined.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::nearbyint(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits give an opaque colour.
  int bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "80" becomes 8 * 16 + 0 = 128.
    bytes[i / 2] = hi * 16 + lo;
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Rgba8 Color::ToBytes() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

}  // namespace lomberhal::engine
