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
#include "passing_drawing.h"

namespace lomberhal::testing {

struct SetText {
  std::string text;
  engine::Rect rect;  // canvas units (phone units inside the phone)
  std::vector<engine::Gui::SetLine> lines;
  int boxWidth = 0;  // pixels
  bool button = false;
};

class LabelAudit final : public PassingDrawing {
 public:
  LabelAudit(engine::Gui& gui, engine::Resources& resources) : PassingDrawing(gui, resources), gui_(gui) {}

  std::vector<SetText> texts;  // since the last Forget

  void Forget() { texts.clear(); }
  const SetText* Find(std::string_view text) const {
    for (const SetText& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }

  void Label(const engine::Rect& r, std::string_view text, const engine::TextStyle& style) override {
    SetText set;
    set.text = std::string(text);
    set.rect = r;
    set.lines = gui_.LinesOf(r, text, style, &set.boxWidth);
    set.button = buttonOpen_ && Inside(r, button_);
    buttonOpen_ = false;
    texts.push_back(std::move(set));
    PassingDrawing::Label(r, text, style);
  }
  void Surface(const engine::Rect& r, Finish finish) override {
    buttonOpen_ = finish == Finish::Control || finish == Finish::Amber || finish == Finish::Muted;
    button_ = r;
    PassingDrawing::Surface(r, finish);
  }

 private:
  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f && inner.x + inner.w <= outer.x + outer.w + 0.01f &&
           inner.y + inner.h <= outer.y + outer.h + 0.01f;
  }
  engine::Gui& gui_;
  bool buttonOpen_ = false;
  engine::Rect button_{};
};

}  // namespace lomberhal::testing
