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
  const std::uint64_t role = TextRole(size, bold, width, height);
  // Drawn, a text takes no more than the least its kind took in the dry pass.
  float most = typeGrowth;
  if (!sizingRoles)
    if (const auto it = textRoles.find(role); it != textRoles.end()) most = std::min(most, it->second);
  const int shown = FittingSize(value, width, height, size, bold, align, most);
  if (sizingRoles) {
    const float took = static_cast<float>(shown) / static_cast<float>(size);
    const auto [it, first] = textRoles.try_emplace(role, took);
    if (!first) it->second = std::min(it->second, took);
  }
  return shown;
}

int GarageHud::FittingSize(std::string_view value, float width, float height, int size, bool bold,
                           engine::Anchor align, float most) {
  if (most <= 1.0f) return size;
  // Measured by the width the text is wrapped at on screen, as FitLabel does.
  width = SetWidth(width);
  const glm::vec2 line = glass->Measure(value, StyleFor(size, bold, align), 0.0f);
  const bool oneLine = line.x <= width + Slack;
  if (oneLine ? !Within(line, width, height)
              : !Within(glass->Measure(value, StyleFor(size, bold, align), width), width, height))
    return size;
  const int steps = static_cast<int>(std::ceil((most - 1.0f) / GrowthStep - 1e-4f));
  int tried = 0;
  for (int k = steps; k >= 1; --k) {
    const float factor = std::min(most, 1.0f + GrowthStep * static_cast<float>(k));
    const int grown = static_cast<int>(std::lround(static_cast<float>(size) * factor));
    if (grown <= size || grown == tried) continue;
    tried = grown;
    const engine::TextStyle& style = StyleFor(grown, bold, align);
    // A line grown to within the slack of its width would wrap when drawn.
    const glm::vec2 m = glass->Measure(value, style, oneLine ? 0.0f : width);
    if (Within(m, width, height) && (!oneLine || m.x <= width)) return grown;
  }
  return size;
}

// Every kind starts the dry pass unseen; the pass lowers each to the least
// growth one of its texts could take.
void GarageHud::BeginTextRoles() {
  for (auto& [role, growth] : textRoles) growth = typeGrowth;
  sizingRoles = true;
}

std::uint64_t GarageHud::TextRole(int size, bool bold, float width, float height) {
  const auto half = [](float v) {
    return static_cast<std::uint64_t>(std::clamp(std::lround(v * 2.0f), 0L, 0xFFFFFL));
  };
  return static_cast<std::uint64_t>(std::clamp(size, 0, 0x3FF)) | (bold ? 1ULL << 10 : 0) | half(width) << 11 |
         half(height) << 31;
}

float GarageHud::GrowthOf(std::string_view value, float width, float height, int size, bool bold,
                         engine::Anchor align) {
  if (size <= 0) return 1.0f;
  return static_cast<float>(GrownSize(value, width, height, size, bold, align)) / static_cast<float>(size);
}

}  // namespace lomberhal
