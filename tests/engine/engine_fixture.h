// Shared helpers of the engine tests: a behaviour that runs test code from
// its callbacks, and small readers of captured frames.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "engine/headless.h"

namespace lomberhal::engine::testing_support {

// Calls `paint` on every repaint and `onEvent` on every other GUI event.
class Painter : public Behaviour {
 public:
  std::function<void(Gui&)> paint;
  std::function<void(GuiEvent&)> onEvent;
  void OnGui(GuiEvent& e) override {
    if (e.type == GuiEventType::Repaint) {
      if (paint) paint(Engine().GetGui());
    } else if (onEvent) {
      onEvent(e);
    }
  }
};

// A headless run of a small window with one Painter.
struct PaintRun {
  explicit PaintRun(int width = 64, int height = 48) : PaintRun(HeadlessOptions{width, height}) {}
  explicit PaintRun(HeadlessOptions options) : run(std::move(options)) {
    painter = run.GetScene().Create("painter")->Add<Painter>();
  }
  // Draws one frame with this code and returns it.
  const Runtime::Capture& Draw(std::function<void(Gui&)> code) {
    painter->paint = std::move(code);
    run.Frames(1);
    return run.Frame();
  }
  Headless run;
  Painter* painter;
};

inline bool SameColor(Rgba8 a, Rgba8 b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// The columns (or rows) of one row (column) that have the colour, as runs.
inline int CountInRow(const Runtime::Capture& f, int y, Rgba8 c) {
  int n = 0;
  for (int x = 0; x < f.width; ++x) n += SameColor(f.At(x, y), c) ? 1 : 0;
  return n;
}

// Bounding box of every pixel that differs from the background.
struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool Empty() const { return x1 < x0; }
};
inline Box InkBox(const Runtime::Capture& f, Rgba8 background, int tolerance = 40) {
  Box b;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x)
      if (!SameColor(f.At(x, y), background, tolerance)) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

}  // namespace lomberhal::engine::testing_support
