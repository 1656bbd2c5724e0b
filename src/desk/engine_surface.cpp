// The desk's drawing surface on the engine GUI (see engine_surface.h).
#include "desk/engine_surface.h"

namespace lomberhal {

namespace {
// Draws the board's rectangles, texts and pictures on an immediate-mode GUI. The constructor
// resolves fonts and pictures once; colours and text styles are made on first use and then kept in
// maps. Fill, Text and Art do nothing unless Painting is set, so the caller must set it before a
// repaint pass.
engine::Rect Box(int x, int y, int w, int h) {
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}
}  // namespace

EngineSurface::EngineSurface(engine::Gui& gui, engine::FontLibrary& fonts, engine::Resources& resources)
    : gui(gui) {
  body = fonts.FirstAvailable({"Segoe UI", "Helvetica Neue", "Arial", "DejaVu Sans"}, 24);
  mono = fonts.FirstAvailable({"Consolas", "Menlo", "DejaVu Sans Mono", "Courier New"}, 18);
  for (const char* name : {"Depot", "Festival"}) {
    // The map keeps only the texture's address, so the resources must outlive this surface. An
    // empty picture is stored as null, which Art skips.
    const engine::Texture& picture = resources.Picture(name);
    art.emplace(name, picture ? &picture : nullptr);
  }
}

const engine::Color& EngineSurface::ColorOf(std::string_view hex) {
  auto it = colors.find(hex);
  if (it == colors.end()) {
    // Every colour of the board is a valid hex text; a stray one shows white
    // rather than nothing, so the fault is visible.
    const engine::Color parsed = engine::Color::FromHtml(hex).value_or(engine::Color{});
    it = colors.emplace(std::string(hex), parsed).first;
  }
  // Map nodes stay put when others are added, so the reference outlives later insertions.
  return it->second;
}

void EngineSurface::Fill(int x, int y, int w, int h, std::string_view color) {
  if (!Painting) return;
  gui.FillRect(Box(x, y, w, h), ColorOf(color));
}

void EngineSurface::Text(std::string_view value, int x, int y, int w, int h, int size, std::string_view color,
                         Face face, Align align, bool wrap) {
  if (!Painting) return;
  // Packs the style into one number: face, align and wrap add at most 16 + 4 + 1 = 21, below the
  // 32 that one step of size adds. Size 14, bold, centred and wrapped gives 448 + 8 + 2 + 1 = 459.
  const int key = size * 32 + static_cast<int>(face) * 8 + static_cast<int>(align) * 2 + (wrap ? 1 : 0);
  auto it = styles.find(key);
  if (it == styles.end()) {
    engine::TextStyle style;
    style.font = face == Face::Mono ? mono : body;
    style.fontSize = size;
    style.bold = face == Face::Bold;
    style.anchor = align == Align::Left     ? engine::Anchor::MiddleLeft
                   : align == Align::Center ? engine::Anchor::MiddleCenter
                                            : engine::Anchor::MiddleRight;
    style.wordWrap = wrap;
    style.clip = true;
    it = styles.emplace(key, style).first;
  }
  // Colour is not part of the key, so texts of different colours share a style and it must be set
  // on each call.
  it->second.color = ColorOf(color);
  gui.Label(Box(x, y, w, h), value, it->second);
}

void EngineSurface::Art(std::string_view name, int x, int y, int w, int h) {
  if (!Painting) return;
  const auto it = art.find(name);
  if (it == art.end() || it->second == nullptr) return;
  gui.DrawTexture(Box(x, y, w, h), *it->second, engine::ScaleMode::ScaleToFit);
}

}  // namespace lomberhal
