// The engine's real drawing of the overlay, every call handed on unchanged:
// a test's drawing derives from it and overrides only the calls it writes
// down (a text's lines, where a text lies), so that what it checks is what
// the player sees.
#pragma once

#include <string_view>

#include "engine/gui.h"
#include "engine/resources.h"
#include "garage/hud/kit/gui_drawing.h"

namespace lomberhal::testing {

class PassingDrawing : public HudDrawing {
 public:
  PassingDrawing(engine::Gui& gui, engine::Resources& resources) : real_(gui, resources) {}

  engine::GuiTransform Transform() const override { return real_.Transform(); }
  void SetTransform(const engine::GuiTransform& t) override { real_.SetTransform(t); }
  void Fill(const engine::Rect& r, engine::Color c) override { real_.Fill(r, c); }
  void Round(const engine::Rect& r, engine::Color c, float radius) override { real_.Round(r, c, radius); }
  void Label(const engine::Rect& r, std::string_view text, const engine::TextStyle& style) override {
    real_.Label(r, text, style);
  }
  void Surface(const engine::Rect& r, Finish finish) override { real_.Surface(r, finish); }
  void Icon(Glyph glyph, const engine::Rect& r, engine::Color tint) override { real_.Icon(glyph, r, tint); }
  void Ring(const engine::Rect& r, int radius, int width, engine::Color c) override {
    real_.Ring(r, radius, width, c);
  }
  void Picture(const engine::Rect& r, const engine::Texture& t, const engine::Rect& uv) override {
    real_.Picture(r, t, uv);
  }
  void PictureFit(const engine::Rect& r, const engine::Texture& t) override { real_.PictureFit(r, t); }
  void SpeechTip(const engine::Rect& r, bool pointsUp) override { real_.SpeechTip(r, pointsUp); }
  glm::vec2 Measure(std::string_view text, const engine::TextStyle& style, float wrapWidth) override {
    return real_.Measure(text, style, wrapWidth);
  }
  void PictureCover(const engine::Rect& r, const engine::Texture& t, float radius, engine::Color tint) override {
    real_.PictureCover(r, t, radius, tint);
  }
  void PictureTurned(const engine::Rect& r, const engine::Texture& t, float degrees) override {
    real_.PictureTurned(r, t, degrees);
  }
  const engine::Texture* FindPicture(std::string_view name) override { return real_.FindPicture(name); }
  void Dispose() override { real_.Dispose(); }

 private:
  GuiDrawing real_;
};

}  // namespace lomberhal::testing
