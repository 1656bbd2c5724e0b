// Pixel builders of the glass kit.
//
//   bytes and sizes ...... ToByte, SurfaceRadius, SurfaceHeight
//   glass surface ........ SurfacePixels
//   glyphs ............... the design table, GlyphPixels, Segment
//   speech tip ........... SpeechTipPixels
//   focus ring ........... RingPixels
#include "garage/hud/kit/glass_pixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace lomberhal::glass {

namespace {

using engine::Rgba8;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Channel(std::uint8_t byte) { return byte / 255.0f; }

}  // namespace

std::uint8_t ToByte(float channel) {
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<std::uint8_t>(std::nearbyint(Clamp01(channel) * 255.0f));
}

int SurfaceRadius(float width, float height) {
  const float half = std::floor(std::min(width, height) / 2.0f) - 1.0f;
  if (!std::isfinite(half)) return 24;
  return static_cast<int>(std::clamp(half, 1.0f, 24.0f));
}

int SurfaceHeight(float height) {
  if (!std::isfinite(height)) return 2;
  // Beyond any screen: kept finite so that the texture size stays an int.
  return static_cast<int>(std::clamp(std::nearbyint(height), 2.0f, 16384.0f));
}

// --- glass surface ---

std::vector<Rgba8> SurfacePixels(Finish finish, int radius, int height) {
  const int tw = SurfaceWidth(radius), d = height;
  const float r = static_cast<float>(radius);
  const Rgba8 top = kGlassTops[static_cast<int>(finish)], base = kGlassBases[static_cast<int>(finish)];
  const float bottomC[4] = {Channel(base.r), Channel(base.g), Channel(base.b), Channel(base.a)};
  const float topC[4] = {Channel(top.r), Channel(top.g), Channel(top.b), Channel(top.a)};
  std::vector<Rgba8> pixels(static_cast<std::size_t>(tw) * static_cast<std::size_t>(d));
  for (int g = 0; g < d; ++g) {
    const float t = static_cast<float>(g) / static_cast<float>(d - 1);
    const float s = Clamp01(t);
    const float u = 3 * s * s - 2 * s * s * s;
    float c[4];
    for (int k = 0; k < 4; ++k) c[k] = bottomC[k] + (topC[k] - bottomC[k]) * u;
    const float glow = 0.19f + 0.54f * t;
    // A faint highlight line on the fourth row from the top.
    const float sheen = 0.09f * std::exp(-0.28f * std::abs(static_cast<float>(d - 4 - g)));
    const float dy = std::max(0.0f, std::abs(g + 0.5f - d / 2.0f) - (d / 2.0f - r));
    for (int i = 0; i < tw; ++i) {
      const float dx = std::max(0.0f, std::abs(i + 0.5f - tw / 2.0f) - (tw / 2.0f - r));
      const float inside = r - std::sqrt(dx * dx + dy * dy);
      // The rim within about 1.6 texels of the outline is lightened, most at the top.
      const float b = Clamp01(sheen * (1.0f - 0.006f * static_cast<float>(i)) +
                              glow * std::clamp(1.6f - inside, 0.0f, 1.0f));
      Rgba8& p = pixels[static_cast<std::size_t>(g) * tw + i];
      p.r = ToByte(c[0] + (1 - c[0]) * b);
      p.g = ToByte(c[1] + (1 - c[1]) * b);
      p.b = ToByte(c[2] + (1 - c[2]) * b);
      p.a = ToByte(c[3] * Clamp01(inside + 0.35f));  // the outline fades in over one texel
    }
  }
  return pixels;
}

// --- glyphs ---

namespace {

// Glyphs are drawn on a 24 × 24 grid, x right, y down. kBreak ends one
// polyline and starts the next.
constexpr Point kBreak{-1, -1};

struct Ring {
  Point centre;
  float radius;
};

constexpr Point kClock[] = {{12, 6.5f}, {12, 12}, {16, 14}};
constexpr Point kWallet[] = {{19, 7}, {19, 5}, {5, 7},   {5, 19},  {20, 19}, {20, 8},
                             {6, 8},  kBreak,  {20, 12}, {15, 12}, {15, 15}, {20, 15}};
constexpr Point kStar[] = {{12, 3},    {14.8f, 8.8f}, {21, 9.8f}, {16.4f, 14.4f}, {17.4f, 21}, {12, 17.8f},
                           {6.5f, 21}, {7.6f, 14.4f}, {3, 9.8f},  {9.3f, 8.8f},   {12, 3}};
constexpr Point kBook[] = {{5, 5}, {18, 5}, {18, 20}, {5, 20}, {5, 5}, kBreak,
                           {8, 5}, {8, 20}, kBreak,   {11, 9}, {15, 9}};
constexpr Point kMap[] = {{3, 6}, {9, 4}, {15, 7}, {21, 5}, {21, 18}, {15, 20}, {9, 17}, {3, 19},
                          {3, 6}, kBreak, {9, 4},  {9, 17}, kBreak,   {15, 7},  {15, 20}};
constexpr Point kCase[] = {{3, 8}, {21, 8}, {21, 20}, {3, 20}, {3, 8},  kBreak,  {8, 8},
                           {8, 5}, {16, 5}, {16, 8},  kBreak,  {4, 13}, {20, 13}};
constexpr Point kReturn[] = {{9, 5},   {4, 10},  {9, 15},  kBreak,   {5, 10},
                             {15, 10}, {19, 13}, {19, 16}, {16, 19}, {10, 19}};
constexpr Point kCheck[] = {{4, 12}, {9, 17}, {20, 6}};
constexpr Point kTool[] = {{19, 4}, {15, 8}, {17, 11}, {21, 7}, {21, 12}, {17, 15}, {14, 14},
                           {7, 21}, {3, 17}, {11, 10}, {10, 7}, {13, 3},  {17, 3}};
constexpr Point kArrow[] = {{8, 4}, {16, 12}, {8, 20}};
constexpr Point kBack[] = {{16, 4}, {8, 12}, {16, 20}};
constexpr Point kPin[] = {{12, 21},   {6, 13}, {5, 9},   {7, 5},   {11, 3},
                          {15, 3.5f}, {19, 7}, {19, 11}, {17, 15}, {12, 21}};
constexpr Point kPlay[] = {{7, 4}, {20, 12}, {7, 20}, {7, 4}};
constexpr Point kPause[] = {{8, 5}, {8, 19}, kBreak, {16, 5}, {16, 19}};
constexpr Point kMail[] = {{3, 6}, {21, 6}, {21, 18}, {3, 18}, {3, 6}, {12, 13}, {21, 6}};
constexpr Point kPhone[] = {{6, 3.5f}, {9, 4},   {10.5f, 8},  {8.5f, 10},  {10, 13},
                            {14, 16},  {16, 14}, {20, 15.5f}, {20.5f, 18}, {18, 21},
                            {14, 20},  {9, 17},  {5, 12},     {3.5f, 7},   {6, 3.5f}};
constexpr Point kHelp[] = {{9, 9},   {10, 7},  {13, 7}, {15, 9},     {14, 11},
                           {12, 12}, {12, 14}, kBreak,  {12, 16.5f}, {12, 17}};
constexpr Point kSettings[] = {{4, 7},  {10, 7}, kBreak, {15, 7},  {20, 7}, kBreak,
                               {4, 16}, {6, 16}, kBreak, {11, 16}, {20, 16}};
constexpr Point kBank[] = {{3, 9},   {12, 4},  {21, 9}, {3, 9},   kBreak,   {6, 11}, {6, 17}, kBreak,
                           {12, 11}, {12, 17}, kBreak,  {18, 11}, {18, 17}, kBreak,  {4, 20}, {20, 20}};

constexpr Ring kClockRings[] = {{{12, 12}, 8.6f}};
constexpr Ring kPinRings[] = {{{12, 10}, 2.4f}};
constexpr Ring kSunRings[] = {{{12, 12}, 4}};
constexpr Ring kHelpRings[] = {{{12, 12}, 9}};
constexpr Ring kSettingsRings[] = {{{12.5f, 7}, 2.5f}, {{8.5f, 16}, 2.5f}};

struct GlyphDesign {
  std::span<const Point> lines;
  std::span<const Ring> rings;
  int rays = 0;  // short rays around the first ring, from radius 7 to 9
};

constexpr std::array<GlyphDesign, kGlyphCount> kDesigns{{
    {kClock, kClockRings},
    {kWallet, {}},
    {kStar, {}},
    {kBook, {}},
    {kMap, {}},
    {kCase, {}},
    {kReturn, {}},
    {kCheck, {}},
    {kTool, {}},
    {kArrow, {}},
    {kBack, {}},
    {kPin, kPinRings},
    {kPlay, {}},
    {kPause, {}},
    {{}, kSunRings, 8},
    {kMail, {}},
    {kPhone, {}},
    {kHelp, kHelpRings},
    {kSettings, kSettingsRings},
    {kBank, {}},
}};

bool IsBreak(Point p) { return p.x == kBreak.x && p.y == kBreak.y; }

// Distance in grid units from a point to the nearest line or ring of the glyph.
float GlyphDistance(const GlyphDesign& design, Point p) {
  float best = 24.0f;
  const auto lines = design.lines;
  for (std::size_t k = 1; k < lines.size(); ++k)
    if (!IsBreak(lines[k - 1]) && !IsBreak(lines[k]))
      best = std::min(best, Segment(p, lines[k - 1], lines[k]));
  for (const Ring& ring : design.rings)
    best = std::min(best, std::abs(std::hypot(p.x - ring.centre.x, p.y - ring.centre.y) - ring.radius));
  for (int k = 0; k < design.rays; ++k) {
    const float angle =
        static_cast<float>(k) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(design.rays);
    const Point c = design.rings[0].centre, dir{std::cos(angle), std::sin(angle)};
    best = std::min(best, Segment(p, {c.x + 7 * dir.x, c.y + 7 * dir.y}, {c.x + 9 * dir.x, c.y + 9 * dir.y}));
  }
  return best;
}

}  // namespace

float Segment(Point p, Point a, Point b) {
  const float abx = b.x - a.x, aby = b.y - a.y;
  const float length2 = abx * abx + aby * aby;
  const float t = length2 > 0 ? Clamp01(((p.x - a.x) * abx + (p.y - a.y) * aby) / length2) : 0.0f;
  return std::hypot(p.x - a.x - abx * t, p.y - a.y - aby * t);
}

std::vector<Rgba8> GlyphPixels(Glyph glyph) {
  const GlyphDesign& design = kDesigns[static_cast<int>(glyph)];
  std::vector<Rgba8> pixels(kGlyphTexels * kGlyphTexels);
  for (int k = 0; k < kGlyphTexels; ++k) {
    for (int i = 0; i < kGlyphTexels; ++i) {
      // Row 0 is the bottom; the grid's y = 0 is the icon's top.
      const Point p{(i + 0.5f) / 2.0f, 24.0f - (k + 0.5f) / 2.0f};
      const float delta = GlyphDistance(design, p);
      // Fully opaque within 0.68 units of a line, clear beyond 1.18.
      pixels[k * kGlyphTexels + i] = {255, 255, 255, ToByte((1.18f - delta) * 2.0f)};
    }
  }
  return pixels;
}

// --- speech tip ---

std::vector<Rgba8> SpeechTipPixels() {
  std::vector<Rgba8> pixels(kTipWidth * kTipHeight);
  for (int i = 0; i < kTipHeight; ++i) {
    for (int j = 0; j < kTipWidth; ++j) {
      const float a = (i + 0.5f) * 0.875f - std::abs(j + 0.5f - kTipWidth / 2.0f) + 0.5f;
      // Truncated, not rounded, unlike the other textures.
      pixels[i * kTipWidth + j] = {255, 255, 255, static_cast<std::uint8_t>(std::floor(Clamp01(a) * 255.0f))};
    }
  }
  return pixels;
}

// --- focus ring ---

std::vector<Rgba8> RingPixels(int radius, int width) {
  const int n = RingSide(radius);
  const float outer = static_cast<float>(radius), inner = static_cast<float>(radius - width);
  std::vector<Rgba8> pixels(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      // Distance from the texel's centre to the square the corner circles are centred on.
      const float x = j + 0.5f, y = i + 0.5f;
      const float dx = std::max({outer - x, 0.0f, x - (n - outer)});
      const float dy = std::max({outer - y, 0.0f, y - (n - outer)});
      const float d = std::hypot(dx, dy);
      // Half a texel of soft edge inside and out.
      const float a = Clamp01(outer - d + 0.5f) * Clamp01(d - inner + 0.5f);
      pixels[static_cast<std::size_t>(i * n + j)] = {255, 255, 255, ToByte(a)};
    }
  }
  return pixels;
}

}  // namespace lomberhal::glass
