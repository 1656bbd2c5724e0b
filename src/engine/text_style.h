// How a label draws its text: font, pixel size, weight, anchor, wrapping,
// clipping and colour. The caller keeps styles and changes the colour freely.
#pragma once

#include "engine/color.h"

namespace lomberhal::engine {

struct Font;
class Texture;

// The nine anchors, numbered as the HUD counts them.
enum class Anchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

struct TextStyle {
  const Font* font = nullptr;  // null: the library's default font
  int fontSize = 0;            // pixels in GUI units; 0: the font's base size
  bool bold = false;
  Anchor anchor = Anchor::UpperLeft;
  bool wordWrap = false;  // break lines at spaces to fit the rectangle's width
  bool clip = false;      // cut off what lies outside the rectangle
  Color color{};          // the normal text colour (multiplied by the GUI tint)
};

// A nine-slice background: the border texels keep their size (one texel per
// GUI unit), the middle stretches. A zero border stretches that side too.
struct BoxStyle {
  const Texture* background = nullptr;
  int left = 0, right = 0, top = 0, bottom = 0;
};

}  // namespace lomberhal::engine
