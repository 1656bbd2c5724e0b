// Touches and the mouse turned into taps on the overlay and the walking
// stick. One pointer may own the stick and one the pending tap; any further
// pointer is ignored until they let go.
#include "engine/input.h"
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"

namespace lomberhal {

void GarageShift::ReadPointers() {
  if (!services.input || !hud) return;
  const engine::Input& in = *services.input;
  const auto& touches = in.Touches();
  if (touches.empty()) {
    const glm::vec2 p = hud->Point(in.MouseScreenPosition());
    if (in.MouseWentDown(engine::MouseButton::Left)) {
      stick.mouseDown = true;
      Press(MouseId, p);
    }
    if (stick.mouseDown && in.MouseHeld(engine::MouseButton::Left)) Drag(MouseId, p);
    if (in.MouseWentUp(engine::MouseButton::Left)) {
      // A release whose press this controller never saw is no tap.
      if (stick.mouseDown) Release(MouseId, p, true);
      stick.mouseDown = false;
    }
    return;
  }
  for (const engine::Touch& t : touches) {
    const glm::vec2 p = hud->Point(t.screenPosition);
    switch (t.phase) {
      case engine::TouchPhase::Began:
        Press(t.fingerId, p);
        break;
      case engine::TouchPhase::Ended:
        Release(t.fingerId, p, true);
        break;
      case engine::TouchPhase::Cancelled:
        Release(t.fingerId, p, false);
        break;
      default:
        Drag(t.fingerId, p);
        break;
    }
  }
}

void GarageShift::Press(std::int64_t id, glm::vec2 p) {
  if (hud && hud->HasButton(p)) {
    stick.PressButton(id, p);
    return;
  }
  if (OnTitle() || Panel != ShiftPanel::Street) return;
  stick.PressStick(id, p);
}

void GarageShift::Drag(std::int64_t id, glm::vec2 p) {
  // A swipe from the home handle travels far on purpose.
  stick.Drag(id, p, hud && hud->IsHomeHandle(stick.TapStart()));
}

void GarageShift::Release(std::int64_t id, glm::vec2 p, bool valid) {
  const std::optional<PointerStick::Stroke> stroke = stick.Release(id, p, valid);
  if (!stroke || !hud) return;
  if (hud->IsHomeHandle(stroke->from) && stroke->SwipesUp()) {
    hud->ActivateHomeHandle();
    return;
  }
  if (stroke->Taps()) hud->Tap(stroke->from, stroke->to);
}

}  // namespace lomberhal
