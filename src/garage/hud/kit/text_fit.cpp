// Texts that keep to their rectangle: on a narrow screen a long title or a
// money figure steps down in size instead of being cut off.
#include <algorithm>

#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
// Half a unit of slack: measured sizes are rounded to whole pixels.
constexpr float Slack = 0.5f;
}  // namespace

void GarageHud::FitText(std::string_view value, float x, float y, float width, float height, int size,
                        engine::Color color, bool bold, engine::Anchor align) {
  const int smallest = std::max(8, (size * 6 + 9) / 10);
  int fitted = size;
  for (; fitted > smallest; --fitted) {
    const glm::vec2 m = glass->Measure(value, StyleFor(fitted, bold, align), width);
    if (m.x <= width + Slack && m.y <= height + Slack) break;
  }
  Text(value, x, y, width, height, fitted, color, bold, align);
}

// A button's label reads best on one line ("€ 80" never split from its
// amount): the largest size down to 60 % at which it fits unwrapped, else
// wrapped as FitText would set it.
void GarageHud::FitLabel(std::string_view value, float x, float y, float width, float height, int size,
                         engine::Color color, bool bold, engine::Anchor align) {
  const int smallest = std::max(8, (size * 6 + 9) / 10);
  for (int fitted = size; fitted >= smallest; --fitted) {
    if (glass->Measure(value, StyleFor(fitted, bold, align), 0.0f).x <= width + Slack) {
      Text(value, x, y, width, height, fitted, color, bold, align);
      return;
    }
  }
  FitText(value, x, y, width, height, size, color, bold, align);
}

}  // namespace lomberhal
