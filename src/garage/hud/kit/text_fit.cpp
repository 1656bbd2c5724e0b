// Texts that keep to their rectangle: on a narrow screen a long title or a
// money figure steps down in size instead of being cut off.
#include <algorithm>
#include <cmath>

#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
// Half a unit of slack in height: measured sizes are rounded to whole pixels.
constexpr float Slack = 0.5f;
}  // namespace

// The width a text in this box is wrapped at on screen: the box's edges are
// rounded to whole pixels, which can take up to one pixel off its width. A
// size is chosen by the same width, so that what was measured as one line is
// drawn as one line.
float GarageHud::SetWidth(float width) const {
  const float pixels = std::abs(glass->Transform().scale.x);
  return pixels > 0.0f ? std::max(0.0f, width - 1.0f / pixels) : width;
}

void GarageHud::FitText(std::string_view value, float x, float y, float width, float height, int size,
                        engine::Color color, bool bold, engine::Anchor align) {
  const int smallest = std::max(8, (size * 6 + 9) / 10);
  const float set = SetWidth(width);
  int fitted = size;
  for (; fitted > smallest; --fitted) {
    const glm::vec2 m = glass->Measure(value, StyleFor(fitted, bold, align), set);
    if (m.x <= set && m.y <= height + Slack) break;
  }
  Text(value, x, y, width, height, fitted, color, bold, align);
}

// A button's label reads best on one line ("€ 80" never split from its
// amount): the largest size down to 60 % at which it fits unwrapped, else
// wrapped as FitText would set it.
void GarageHud::FitLabel(std::string_view value, float x, float y, float width, float height, int size,
                         engine::Color color, bool bold, engine::Anchor align) {
  const int smallest = std::max(8, (size * 6 + 9) / 10);
  const float set = SetWidth(width);
  for (int fitted = size; fitted >= smallest; --fitted) {
    if (glass->Measure(value, StyleFor(fitted, bold, align), 0.0f).x <= set) {
      Text(value, x, y, width, height, fitted, color, bold, align);
      return;
    }
  }
  FitText(value, x, y, width, height, size, color, bold, align);
}

}  // namespace lomberhal
