// Finding, tapping and clicking a drawn label of the overlay in a shift rig:
// where the last paint put a text, whether a button lies under it, and a
// click on it as a player would make (then past the double-tap guard).
#pragma once

#include <optional>
#include <string_view>

#include "shift_rig.h"

namespace lomberhal::testing {

// The centre of a label after a fresh paint; none when it was not drawn.
inline std::optional<glm::vec2> DrawnAt(ShiftRig& rig, std::string_view label) {
  rig.Paint();
  const HudOp* op = rig.drawing->FindText(label);
  if (op == nullptr) return std::nullopt;
  return glm::vec2{op->rect.x + op->rect.w / 2, op->rect.y + op->rect.h / 2};
}

// How many tap targets lie under a drawn label (0 when it was not drawn).
inline int TargetsAt(ShiftRig& rig, std::string_view label) {
  const auto at = DrawnAt(rig, label);
  if (!at) return 0;
  int n = 0;
  for (const GarageHud::Target& t : rig.Hud().Targets()) n += t.rect.Contains(*at);
  return n;
}

inline bool Tappable(ShiftRig& rig, std::string_view label) { return TargetsAt(rig, label) > 0; }

inline bool ClickLabel(ShiftRig& rig, std::string_view label) {
  const auto at = DrawnAt(rig, label);
  if (!at) return false;
  rig.Click(*at);
  rig.clock.Advance(0.4);
  return true;
}

}  // namespace lomberhal::testing
