// The pixels of the HUD's generated textures, computed without a window:
// glass surfaces in six finishes, the twenty line-drawn glyphs and the speech
// bubble's tip. Every texture is given bottom row first, each row left to right.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/color.h"

namespace lomberhal {

// The HUD's glass finishes.
enum class Finish : int { Panel = 0, Control = 1, Amber = 2, Inset = 3, Muted = 4, Mint = 5 };
inline constexpr int kFinishCount = 6;

// The HUD's line-drawn icons.
enum class Glyph : int {
  Clock = 0,
  Wallet = 1,
  Star = 2,
  Book = 3,
  Map = 4,
  Case = 5,
  Return = 6,
  Check = 7,
  Tool = 8,
  Arrow = 9,
  Back = 10,
  Pin = 11,
  Play = 12,
  Pause = 13,
  Sun = 14,
  Mail = 15,
  Phone = 16,
  Help = 17,
  Settings = 18,
  Bank = 19,
};
inline constexpr int kGlyphCount = 20;

// Each finish is a vertical gradient from its bottom colour to its top colour.
inline constexpr std::array<engine::Rgba8, kFinishCount> kGlassTops{{
    {45, 78, 86, 243},     // Panel: full panels, street bars, title card, zone hint
    {70, 109, 116, 229},   // Control: enabled buttons, notice banner
    {255, 223, 154, 255},  // Amber: enabled primary buttons
    {45, 77, 84, 157},     // Inset: cards and rows inside panels and apps
    {82, 100, 102, 163},   // Muted: disabled buttons
    {166, 234, 211, 255},  // Mint: the chosen tab, highlighted tiles
}};
inline constexpr std::array<engine::Rgba8, kFinishCount> kGlassBases{{
    {12, 34, 41, 235},
    {26, 57, 65, 225},
    {236, 157, 72, 255},
    {20, 47, 54, 183},
    {45, 64, 68, 178},
    {89, 181, 169, 255},
}};

namespace glass {

struct Point {
  float x = 0, y = 0;
};

inline constexpr int kGlyphTexels = 48;  // a glyph texture's width and height
inline constexpr int kTipWidth = 28, kTipHeight = 16;

// A channel 0..1 as a byte: clamped, times 255, rounded to the nearest, ties to even.
std::uint8_t ToByte(float channel);

// Corner radius in texels of a surface of this size: half the shorter side
// less one, within 1..24.
int SurfaceRadius(float width, float height);
// Texture height of a surface: its height rounded (ties to even), at least 2.
int SurfaceHeight(float height);
// Width of a surface texture: both corners and a stretchable middle.
constexpr int SurfaceWidth(int radius) { return 2 * radius + 8; }
// One texture per finish, radius and texture height.
constexpr int SurfaceKey(Finish finish, int radius, int height) {
  return static_cast<int>(finish) + 8 * radius + 256 * height;
}

// A SurfaceWidth(radius) × height glass surface.
std::vector<engine::Rgba8> SurfacePixels(Finish finish, int radius, int height);
// A kGlyphTexels × kGlyphTexels white glyph on transparent texels.
std::vector<engine::Rgba8> GlyphPixels(Glyph glyph);
// The kTipWidth × kTipHeight white triangle of the speech bubble, point at the bottom.
std::vector<engine::Rgba8> SpeechTipPixels();
// A RingSide(radius) square of white texels tracing a rounded outline
// `width` texels thick, its corners rounded at `radius` texels: nine-sliced
// with `radius`-texel borders it outlines any rectangle.
constexpr int RingSide(int radius) { return 2 * radius + 2; }
std::vector<engine::Rgba8> RingPixels(int radius, int width);

// Distance from p to the segment a–b.
float Segment(Point p, Point a, Point b);

}  // namespace glass
}  // namespace lomberhal
