// The HUD's texture generator: glass surfaces per finish, the twenty glyph
// icons and the speech bubble's tip, each made once on first use and kept
// until Dispose, so that a steady frame creates no texture.
#pragma once

#include <array>
#include <deque>
#include <span>
#include <unordered_map>

#include "engine/geometry.h"
#include "engine/gui.h"
#include "engine/text_style.h"
#include "engine/texture.h"
#include "garage/hud/kit/glass_pixels.h"

namespace lomberhal {

// Where the glass's textures are made and let go: the window's GUI in the
// game; tests put a counter in between.
class GlassTextureMaker {
 public:
  virtual ~GlassTextureMaker() = default;
  virtual engine::Texture Make(int width, int height, std::span<const engine::Rgba8> pixels) = 0;
  virtual void Destroy(engine::Texture& texture) = 0;
};

class GarageGlass {
 public:
  // Top and bottom colours of each finish, indexed by Finish.
  static constexpr const std::array<engine::Rgba8, kFinishCount>& tops = kGlassTops;
  static constexpr const std::array<engine::Rgba8, kFinishCount>& bases = kGlassBases;

  explicit GarageGlass(engine::Gui& gui);
  // Textures come from and go back to `maker`, which must outlive the glass.
  GarageGlass(engine::Gui& gui, GlassTextureMaker& maker);
  ~GarageGlass();
  GarageGlass(const GarageGlass&) = delete;
  GarageGlass& operator=(const GarageGlass&) = delete;

  // A glass surface of the finish over the rectangle (GUI units).
  void Surface(const engine::Rect& rect, Finish finish);
  // The glyph stretched into the rectangle in the tint.
  void Icon(Glyph glyph, const engine::Rect& rect, engine::Color tint);
  // The speech bubble's tip, pointing down, or up under a bubble below it.
  void SpeechTip(const engine::Rect& rect, bool pointsUp);
  // A rounded outline `width` units thick along the rectangle's edge, its
  // corners rounded at `radius` units, in the tint.
  void Ring(const engine::Rect& rect, int radius, int width, engine::Color tint);
  // Destroys every texture made, once each, in the order they were made.
  void Dispose();

  // A run-time texture from pixels given bottom row first, bilinear, clamped,
  // without a CPU copy.
  static engine::Texture Texture(engine::Gui& gui, int width, int height,
                                 std::span<const engine::Rgba8> pixels);
  // Distance from p to the segment a–b.
  static float Segment(glass::Point p, glass::Point a, glass::Point b) { return glass::Segment(p, a, b); }

  // --- for the tests' and benchmarks' eyes ---
  const std::deque<engine::Texture>& Owned() const { return owned; }
  std::size_t SurfaceCount() const { return surfaces.size(); }
  const engine::Texture* SymbolTexture(Glyph glyph) const;
  const engine::BoxStyle* SurfaceStyle(int key) const;

 private:
  const engine::Texture& Keep(int width, int height, std::span<const engine::Rgba8> pixels);

  engine::Gui& gui;
  GlassTextureMaker* maker;
  std::unordered_map<int, engine::BoxStyle> surfaces;  // by finish + 8 · radius + 256 · height
  std::array<const engine::Texture*, kGlyphCount> symbols{};
  std::deque<engine::Texture> owned;  // every texture made, in order; a deque keeps them in place
  const engine::Texture* speechTip = nullptr;
  std::unordered_map<int, engine::BoxStyle> rings;  // by width + 16 · radius
};

}  // namespace lomberhal
