// A drawing that writes down what the overlay draws, so tests can ask where
// a text sits, which finish a surface got and what was drawn at all.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture.h"
#include "garage/hud/kit/hud_drawing.h"

namespace lomberhal::testing {

struct HudOp {
  enum Kind { FillOp, RoundOp, TextOp, SurfaceOp, IconOp, PictureOp, TipOp, RingOp } kind = FillOp;
  engine::Rect rect;  // canvas units
  engine::Color color;
  std::string text;
  engine::TextStyle style;
  Finish finish = Finish::Panel;
  Glyph glyph = Glyph::Clock;
  float radius = 0;
  engine::GuiTransform transform;  // in force when it was drawn
  bool pointsUp = false;  // a speech tip
  const engine::Texture* picture = nullptr;  // a picture's texture
  float degrees = 0;                         // a turned picture's angle
};

class RecordingDrawing final : public HudDrawing {
 public:
  std::vector<HudOp> ops;
  engine::GuiTransform transform;
  bool disposed = false;
  int disposals = 0;

  engine::GuiTransform Transform() const override { return transform; }
  void SetTransform(const engine::GuiTransform& t) override { transform = t; }
  void Fill(const engine::Rect& r, engine::Color c) override { Add(HudOp::FillOp, r).color = c; }
  void Round(const engine::Rect& r, engine::Color c, float radius) override {
    HudOp& op = Add(HudOp::RoundOp, r);
    op.color = c;
    op.radius = radius;
  }
  void Label(const engine::Rect& r, std::string_view text, const engine::TextStyle& style) override {
    HudOp& op = Add(HudOp::TextOp, r);
    op.text = std::string(text);
    op.style = style;
    op.color = style.color;
  }
  void Surface(const engine::Rect& r, Finish finish) override { Add(HudOp::SurfaceOp, r).finish = finish; }
  void Icon(Glyph glyph, const engine::Rect& r, engine::Color tint) override {
    HudOp& op = Add(HudOp::IconOp, r);
    op.glyph = glyph;
    op.color = tint;
  }
  void Ring(const engine::Rect& r, int radius, int, engine::Color c) override {
    HudOp& op = Add(HudOp::RingOp, r);
    op.color = c;
    op.radius = static_cast<float>(radius);
  }
  void Picture(const engine::Rect& r, const engine::Texture& t, const engine::Rect&) override {
    Add(HudOp::PictureOp, r).picture = &t;
  }
  void PictureCover(const engine::Rect& r, const engine::Texture& t, float radius, engine::Color tint) override {
    HudOp& op = Add(HudOp::PictureOp, r);
    op.picture = &t;
    op.radius = radius;
    op.color = tint;
  }
  void PictureTurned(const engine::Rect& r, const engine::Texture& t, float degrees) override {
    HudOp& op = Add(HudOp::PictureOp, r);
    op.picture = &t;
    op.degrees = degrees;
  }
  void PictureFit(const engine::Rect& r, const engine::Texture&) override { Add(HudOp::PictureOp, r); }
  void SpeechTip(const engine::Rect& r, bool pointsUp) override { Add(HudOp::TipOp, r).pointsUp = pointsUp; }
  // A fixed advance of half the font size per character (UTF-8 lead bytes)
  // and lines of 1.2 sizes, wrapped anywhere: sizes a test can work out.
  glm::vec2 Measure(std::string_view text, const engine::TextStyle& style, float wrapWidth) override {
    int glyphs = 0;
    for (const char c : text) glyphs += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const float size = static_cast<float>(style.fontSize);
    const float width = 0.5f * size * static_cast<float>(glyphs);
    const float lines = wrapWidth > 0.0f && width > wrapWidth ? std::ceil(width / wrapWidth) : 1.0f;
    return {lines > 1.0f ? wrapWidth : width, glyphs > 0 ? 1.2f * size * lines : 0.0f};
  }
  // The phone's two pictures stand in as empty textures (they must exist;
  // an empty texture draws nothing on a real GUI); every other one is missing.
  engine::Texture wallpaper, frame;
  const engine::Texture* FindPicture(std::string_view name) override {
    if (name == "BackstageWallpaper") return &wallpaper;
    if (name == "HandsetFrame") return &frame;
    return nullptr;
  }
  void Dispose() override {
    disposed = true;
    ++disposals;
  }

  const HudOp* FindText(std::string_view value) const {
    for (const HudOp& op : ops)
      if (op.kind == HudOp::TextOp && op.text == value) return &op;
    return nullptr;
  }
  int Count(HudOp::Kind kind) const {
    int n = 0;
    for (const HudOp& op : ops) n += op.kind == kind;
    return n;
  }

 private:
  HudOp& Add(HudOp::Kind kind, const engine::Rect& r) {
    HudOp op;
    op.kind = kind;
    op.rect = r;
    op.transform = transform;
    ops.push_back(std::move(op));
    return ops.back();
  }
};

}  // namespace lomberhal::testing
