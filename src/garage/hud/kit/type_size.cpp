// The player's text size: how much larger a text is set than the screen's
// layout gives it. The canvas grows only where a screen still fits in it
// (the wide street); the rest of the larger size goes to the type itself,
// as far as each text still keeps to its rectangle.
#include <algorithm>
#include <cmath>

#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
// Half a unit of slack: measured sizes are rounded to whole pixels.
constexpr float Slack = 0.5f;
// The sizes tried between the largest and the plain one, as steps of the
// plain size: a text that cannot take the whole growth takes part of it.
constexpr float GrowthStep = 0.125f;

bool Within(glm::vec2 measured, float width, float height) {
  return measured.x <= width + Slack && measured.y <= height + Slack;
}
}  // namespace

// The text size's factor on the type: what the setting asks for beyond what
// the canvas already gives.
float TypeGrowth(int textSize, float canvasZoom) {
  const float wanted = static_cast<float>(std::clamp(textSize, 100, 150)) / 100.0f;
  const float zoom = canvasZoom > 0.0f ? canvasZoom : 1.0f;
  return std::max(1.0f, wanted / zoom);
}

// The largest size up to the grown one at which the text still keeps to its
// rectangle as the plain size did: a line stays one line (a label is never
// split where it was whole), a paragraph may take more lines while they fit
// the height. A text that does not fit at its plain size keeps that size.
int GarageHud::GrownSize(std::string_view value, float width, float height, int size, bool bold,
                         engine::Anchor align) {
  if (typeGrowth <= 1.0f || value.empty() || size <= 0) return size;
  const glm::vec2 line = glass->Measure(value, StyleFor(size, bold, align), 0.0f);
  const bool oneLine = line.x <= width + Slack;
  if (oneLine ? !Within(line, width, height)
              : !Within(glass->Measure(value, StyleFor(size, bold, align), width), width, height))
    return size;
  const int steps = static_cast<int>(std::ceil((typeGrowth - 1.0f) / GrowthStep - 1e-4f));
  int tried = 0;
  for (int k = steps; k >= 1; --k) {
    const float factor = std::min(typeGrowth, 1.0f + GrowthStep * static_cast<float>(k));
    const int grown = static_cast<int>(std::lround(static_cast<float>(size) * factor));
    if (grown <= size || grown == tried) continue;
    tried = grown;
    const engine::TextStyle& style = StyleFor(grown, bold, align);
    if (Within(glass->Measure(value, style, oneLine ? 0.0f : width), width, height)) return grown;
  }
  return size;
}

float GarageHud::GrowthOf(std::string_view value, float width, float height, int size, bool bold,
                         engine::Anchor align) {
  if (size <= 0) return 1.0f;
  return static_cast<float>(GrownSize(value, width, height, size, bold, align)) / static_cast<float>(size);
}

}  // namespace lomberhal
