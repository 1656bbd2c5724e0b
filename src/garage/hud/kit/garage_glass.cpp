// The glass kit's caches and draws: each texture is built from its pixels
// (glass_pixels) the first time it is asked for.
#include "garage/hud/kit/garage_glass.h"

#include <algorithm>

namespace lomberhal {

namespace {

// Draws the HUD's glass surfaces, icons, speech tips and rings through the GUI, building a texture
// only when its cache has none. On a miss, Surface, Icon, SpeechTip and Ring compute the pixels
// and pass them to Keep, which stores the texture in `owned`; the caches hold pointers into that
// deque. A finish or glyph outside its enum draws nothing. Dispose empties the caches and `owned`
// together, so a later draw builds afresh.
bool Known(Finish finish) { return static_cast<int>(finish) >= 0 && static_cast<int>(finish) < kFinishCount; }
bool Known(Glyph glyph) { return static_cast<int>(glyph) >= 0 && static_cast<int>(glyph) < kGlyphCount; }

// The tip's colour by the way it points.
constexpr engine::Color kTipDown = engine::Color::FromBytes(22, 45, 51, 249);
constexpr engine::Color kTipUp = engine::Color::FromBytes(47, 77, 84, 249);

}  // namespace

GarageGlass::GarageGlass(engine::Gui& gui) : gui(gui), maker(nullptr) {}

GarageGlass::GarageGlass(engine::Gui& gui, GlassTextureMaker& maker) : gui(gui), maker(&maker) {}

GarageGlass::~GarageGlass() { Dispose(); }

engine::Texture GarageGlass::Texture(engine::Gui& gui, int width, int height,
                                     std::span<const engine::Rgba8> pixels) {
  return gui.CreateTexture(width, height, pixels);
}

const engine::Texture& GarageGlass::Keep(int width, int height, std::span<const engine::Rgba8> pixels) {
  // Dispose branches on the same `maker` pointer, so a texture is let go by the route that made
  // it.
  owned.push_back(maker ? maker->Make(width, height, pixels) : Texture(gui, width, height, pixels));
  return owned.back();
}

void GarageGlass::Surface(const engine::Rect& rect, Finish finish) {
  if (!Known(finish)) return;
  const int r = glass::SurfaceRadius(rect.w, rect.h);
  const int d = glass::SurfaceHeight(rect.h);
  // For Amber at 200 × 40, r is 19 and d is 40, so the key is 2 + 152 + 10240 = 10394. A 300 × 40
  // surface gets the same key and shares the texture. Finish stays below 8 and finish + 8 · r
  // below 256, so keys never collide.
  const int key = glass::SurfaceKey(finish, r, d);
  auto found = surfaces.find(key);
  if (found == surfaces.end()) {
    const auto pixels = glass::SurfacePixels(finish, r, d);
    const engine::Texture& t = Keep(glass::SurfaceWidth(r), d, pixels);
    // The corners keep their width; the middle columns stretch.
    found = surfaces.emplace(key, engine::BoxStyle{&t, r, r, 0, 0}).first;
  }
  gui.DrawBox(rect, found->second);
}

void GarageGlass::Icon(Glyph glyph, const engine::Rect& rect, engine::Color tint) {
  if (!Known(glyph)) return;
  // A reference to the array slot, so the assignment below fills the cache.
  const engine::Texture*& symbol = symbols[static_cast<int>(glyph)];
  if (symbol == nullptr) {
    const auto pixels = glass::GlyphPixels(glyph);
    symbol = &Keep(glass::kGlyphTexels, glass::kGlyphTexels, pixels);
  }
  const engine::Color saved = gui.Tint();
  gui.SetTint(tint);
  gui.DrawTexture(rect, *symbol);
  gui.SetTint(saved);
}

void GarageGlass::SpeechTip(const engine::Rect& rect, bool pointsUp) {
  if (speechTip == nullptr) {
    const auto pixels = glass::SpeechTipPixels();
    speechTip = &Keep(glass::kTipWidth, glass::kTipHeight, pixels);
  }
  const engine::Color saved = gui.Tint();
  gui.SetTint(pointsUp ? kTipUp : kTipDown);
  // Flipped upside down, the point faces up.
  gui.DrawTextureUV(rect, *speechTip, pointsUp ? engine::Rect{0, 1, 1, -1} : engine::Rect{0, 0, 1, 1});
  gui.SetTint(saved);
}

void GarageGlass::Ring(const engine::Rect& rect, int radius, int width, engine::Color tint) {
  // Width is clamped first because it is radius's lower bound, which keeps RingPixels' inner
  // radius from going negative. The cap of 15 keeps keys distinct: width 3 at radius 10 gives 163.
  width = std::clamp(width, 1, 15);
  radius = std::clamp(radius, width, 64);
  const int key = width + 16 * radius;
  auto found = rings.find(key);
  if (found == rings.end()) {
    const auto pixels = glass::RingPixels(radius, width);
    const int side = glass::RingSide(radius);
    const engine::Texture& t = Keep(side, side, pixels);
    // All four borders are fixed, leaving two middle texels to stretch each way.
    found = rings.emplace(key, engine::BoxStyle{&t, radius, radius, radius, radius}).first;
  }
  const engine::Color saved = gui.Tint();
  gui.SetTint(tint);
  gui.DrawBox(rect, found->second);
  gui.SetTint(saved);
}

// A repeated call finds `owned` empty, so the destructor may follow an explicit Dispose.
void GarageGlass::Dispose() {
  // The caches point into `owned`: they go first, so nothing draws a freed texture.
  surfaces.clear();
  rings.clear();
  symbols.fill(nullptr);
  speechTip = nullptr;
  for (engine::Texture& t : owned) {
    if (maker)
      maker->Destroy(t);
    else
      t.Reset();
  }
  owned.clear();
}

// Never builds a texture: null until Icon has drawn the glyph.
const engine::Texture* GarageGlass::SymbolTexture(Glyph glyph) const {
  return Known(glyph) ? symbols[static_cast<int>(glyph)] : nullptr;
}

const engine::BoxStyle* GarageGlass::SurfaceStyle(int key) const {
  const auto found = surfaces.find(key);
  return found == surfaces.end() ? nullptr : &found->second;
}

}  // namespace lomberhal
