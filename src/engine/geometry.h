// Screen rectangles of the GUI and the GUI transform (translate, then scale).
#pragma once

#include <glm/glm.hpp>

namespace lomberhal::engine {

// x, y is the top-left corner; y grows downwards.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  // Left and top edges are inside, right and bottom edges outside.
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Maps GUI units to window pixels: pixel = translate + unit * scale.
struct GuiTransform {
  glm::vec2 translate{0.0f};
  glm::vec2 scale{1.0f};

  glm::vec2 Apply(glm::vec2 p) const { return translate + p * scale; }
  Rect Apply(const Rect& r) const {
    return {translate.x + r.x * scale.x, translate.y + r.y * scale.y, r.w * scale.x, r.h * scale.y};
  }
  // The same transform as a 4x4 matrix (z untouched), and back; a matrix with
  // rotation or shear keeps only its translation and axis scales.
  glm::mat4 Matrix() const;
  static GuiTransform FromMatrix(const glm::mat4& m);
  friend bool operator==(const GuiTransform&, const GuiTransform&) = default;
};

}  // namespace lomberhal::engine
