// The engine's drawing of the real garage with a note of every text set in
// a button: the lines the GUI broke it into and how wide its box came out
// on screen, in pixels. A button is a glass surface of a button finish
// (enabled, primary or disabled) with its label drawn inside it next.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gui.h"
#include "engine/resources.h"
#include "garage/hud/kit/gui_drawing.h"

namespace lomberhal::testing {

struct SetText {
  std::string text;
  engine::Rect rect;  // canvas units (phone units inside the phone)
  std::vector<engine::Gui::SetLine> lines;
  int boxWidth = 0;  // pixels
  bool button = false;
};

class LabelAudit final : public HudDrawing {
 public:
  LabelAudit(engine::Gui& gui, engine::Resources& resources) : gui_(gui), real_(gui, resources) {}

  std::vector<SetText> texts;  // since the last Forget

  void Forget() { texts.clear(); }
  const SetText* Find(std::string_view text) const {
    for (const SetText& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }

  engine::GuiTransform Transform() const override { return real_.Transform(); }
  void SetTransform(const engine::GuiTransform& t) override { real_.SetTransform(t); }
  void Fill(const engine::Rect& r, engine::Color c) override { real_.Fill(r, c); }
  void Round(const engine::Rect& r, engine::Color c, float radius) override { real_.Round(r, c, radius); }
  void Label(const engine::Rect& r, std::string_view text, const engine::TextStyle& style) override {
    SetText set;
    set.text = std::string(text);
    set.rect = r;
    set.lines = gui_.LinesOf(r, text, style, &set.boxWidth);
    set.button = buttonOpen_ && Inside(r, button_);
    buttonOpen_ = false;
    texts.push_back(std::move(set));
    real_.Label(r, text, style);
  }
  void Surface(const engine::Rect& r, Finish finish) override {
    buttonOpen_ = finish == Finish::Control || finish == Finish::Amber || finish == Finish::Muted;
    button_ = r;
    real_.Surface(r, finish);
  }
  void Icon(Glyph glyph, const engine::Rect& r, engine::Color tint) override { real_.Icon(glyph, r, tint); }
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
  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f && inner.x + inner.w <= outer.x + outer.w + 0.01f &&
           inner.y + inner.h <= outer.y + outer.h + 0.01f;
  }
  engine::Gui& gui_;
  GuiDrawing real_;
  bool buttonOpen_ = false;
  engine::Rect button_{};
};

}  // namespace lomberhal::testing
