// A drawing that measures but draws nothing: the overlay paints through it
// once to learn, before the picture is drawn, which size every kind of text
// can take at the player's text size.
#pragma once

#include "garage/hud/kit/hud_drawing.h"

namespace lomberhal {

class DryDrawing final : public HudDrawing {
 public:
  explicit DryDrawing(HudDrawing& real) : real_(real) {}

  // The transform and the measures are the real drawing's, so that a text
  // measures here as it will when drawn.
  engine::GuiTransform Transform() const override { return real_.Transform(); }
  void SetTransform(const engine::GuiTransform& t) override { real_.SetTransform(t); }
  glm::vec2 Measure(std::string_view text, const engine::TextStyle& style, float wrapWidth) override {
    return real_.Measure(text, style, wrapWidth);
  }
  const engine::Texture* FindPicture(std::string_view name) override { return real_.FindPicture(name); }

  void Fill(const engine::Rect&, engine::Color) override {}
  void Round(const engine::Rect&, engine::Color, float) override {}
  void Label(const engine::Rect&, std::string_view, const engine::TextStyle&) override {}
  void Surface(const engine::Rect&, Finish) override {}
  void Icon(Glyph, const engine::Rect&, engine::Color) override {}
  void Ring(const engine::Rect&, int, int, engine::Color) override {}
  void Picture(const engine::Rect&, const engine::Texture&, const engine::Rect&) override {}
  void PictureFit(const engine::Rect&, const engine::Texture&) override {}
  void SpeechTip(const engine::Rect&, bool) override {}
  void PictureCover(const engine::Rect&, const engine::Texture&, float, engine::Color) override {}
  void PictureTurned(const engine::Rect&, const engine::Texture&, float) override {}
  // The real drawing is disposed by its owner.
  void Dispose() override {}

 private:
  HudDrawing& real_;
};

}  // namespace lomberhal
