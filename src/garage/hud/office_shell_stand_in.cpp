// The phone's shared app pieces the office screens draw with, until the
// phone shell brings its own: captions, copy, the foot rule, the foot
// button, the pager and saving after a season operation.
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"

namespace lomberhal {

void GarageHud::Caption(std::string_view text, float y) {
  Text(text, px + 3, py + y, pw - 6, 20, 11, Mint, true, engine::Anchor::MiddleLeft);
}

void GarageHud::Copy(std::string_view text, float y, float height) {
  Text(text, px + 5, py + y, pw - 10, height, 14, Cream, false, engine::Anchor::MiddleLeft);
}

float GarageHud::ActionY(float y) const { return py + y + (y < 300 ? 0.0f : phoneWide ? -8.0f : 86.0f); }

void GarageHud::Act(std::string_view title, float y, Action action, bool enabled, bool primary) {
  Button(title, px, ActionY(y), pw, 38, std::move(action), enabled, primary);
}

void GarageHud::Pager(int pages, float at) {
  const float t = ActionY(at);
  Button("", px, t, 48, 36, Act([this] {
           --page;
           slotOffset = 0;
           Clear();
         }),
         page > 0, false, Glyph::Back);
  std::string& text = OfficeLine(19);
  text += std::to_string(page + 1);
  text += " / ";
  text += std::to_string(pages);
  Text(text, px + 54, t, pw - 108, 36, 13, Mint, true, engine::Anchor::MiddleCenter);
  Button("", px + pw - 48, t, 48, 36, Act([this] {
           ++page;
           slotOffset = 0;
           Clear();
         }),
         page + 1 < pages, false, Glyph::Arrow);
}

bool GarageHud::Change(bool changed) {
  if (changed) g.Save();
  return changed;
}

}  // namespace lomberhal
