// A surface that writes down what the board draws, so tests can ask where a
// text sits, which colour a rectangle got and what lies under a point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "desk/surface.h"

namespace lomberhal::testing {

struct Drawn {
  enum Kind { FillOp, TextOp, ArtOp } kind = FillOp;
  std::string text;  // the text, or the picture's name
  int x = 0, y = 0, w = 0, h = 0;
  int size = 0;
  std::string color;
  Face face = Face::Normal;
  Align align = Align::Left;
  bool wrap = false;
  bool Covers(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

class RecordingSurface : public Surface {
 public:
  std::vector<Drawn> ops;

  void Fill(int x, int y, int w, int h, std::string_view color) override {
    ops.push_back({Drawn::FillOp, {}, x, y, w, h, 0, std::string(color), Face::Normal, Align::Left, false});
  }
  void Text(std::string_view value, int x, int y, int w, int h, int size, std::string_view color, Face face,
            Align align, bool wrap) override {
    ops.push_back(
        {Drawn::TextOp, std::string(value), x, y, w, h, size, std::string(color), face, align, wrap});
  }
  void Art(std::string_view name, int x, int y, int w, int h) override {
    ops.push_back({Drawn::ArtOp, std::string(name), x, y, w, h, 0, {}, Face::Normal, Align::Left, false});
  }

  // The first text drawn with exactly this value, or null.
  const Drawn* FindText(std::string_view value) const {
    for (const Drawn& d : ops)
      if (d.kind == Drawn::TextOp && d.text == value) return &d;
    return nullptr;
  }
  int CountText(std::string_view value) const {
    int n = 0;
    for (const Drawn& d : ops) n += d.kind == Drawn::TextOp && d.text == value;
    return n;
  }
  // The first text that contains this fragment, or null.
  const Drawn* FindTextContaining(std::string_view fragment) const {
    for (const Drawn& d : ops)
      if (d.kind == Drawn::TextOp && d.text.find(fragment) != std::string::npos) return &d;
    return nullptr;
  }
  // The colour of the last fill covering the point (what the eye sees there).
  std::string ColorAt(int px, int py) const {
    for (auto it = ops.rbegin(); it != ops.rend(); ++it)
      if (it->kind == Drawn::FillOp && it->Covers(px, py)) return it->color;
    return {};
  }
  // The last fill of exactly this rectangle, or null.
  const Drawn* FillOf(int x, int y, int w, int h) const {
    for (auto it = ops.rbegin(); it != ops.rend(); ++it)
      if (it->kind == Drawn::FillOp && it->x == x && it->y == y && it->w == w && it->h == h) return &*it;
    return nullptr;
  }
};

}  // namespace lomberhal::testing
