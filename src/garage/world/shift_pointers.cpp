// Touches and the mouse turned into taps on the overlay and the walking
// stick. One pointer may own the stick and one the pending tap; any further
// pointer is ignored until they let go.
#include <algorithm>

#include "engine/input.h"
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"

namespace lomberhal {

namespace {
// A tap travels less than this from its press (canvas units, squared).
constexpr float TapSlopSquared = 18.0f * 18.0f;
// A stick pull shorter than this is a resting thumb, not a step.
constexpr float DeadZoneSquared = 4.0f * 4.0f;
// A pull of this many units is a full stride.
constexpr float StickReach = 38.0f;
// A swipe up from the phone's home handle travels at least this far.
constexpr float HomeSwipe = 28.0f;

float Squared(glm::vec2 d) { return glm::dot(d, d); }
}  // namespace

void GarageShift::ReadPointers() {
  if (!services.input || !hud) return;
  const engine::Input& in = *services.input;
  const auto& touches = in.Touches();
  if (touches.empty()) {
    const glm::vec2 p = hud->Point(in.MouseScreenPosition());
    if (in.MouseWentDown(engine::MouseButton::Left)) {
      mouseDown = true;
      Press(MouseId, p);
    }
    if (mouseDown && in.MouseHeld(engine::MouseButton::Left)) Drag(MouseId, p);
    if (in.MouseWentUp(engine::MouseButton::Left)) {
      // A release whose press this controller never saw is no tap.
      if (mouseDown) Release(MouseId, p, true);
      mouseDown = false;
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
    if (tapFinger == -1) {
      tapFinger = id;
      tapStart = p;
    }
    return;
  }
  if (OnTitle() || Panel != ShiftPanel::Street || stickFinger != -1) return;
  stickFinger = id;
  stickStart = p;
  stickValue = glm::vec2(0.0f);
}

void GarageShift::Drag(std::int64_t id, glm::vec2 p) {
  // A swipe from the home handle travels far on purpose.
  if (id == tapFinger && !(hud && hud->IsHomeHandle(tapStart)) && Squared(p - tapStart) >= TapSlopSquared)
    tapFinger = -1;
  if (id == stickFinger) {
    const glm::vec2 d = p - stickStart;
    glm::vec2 value(0.0f);
    if (Squared(d) >= DeadZoneSquared) {
      // The canvas grows downwards; pulling up walks forward.
      value = glm::vec2(d.x / StickReach, -d.y / StickReach);
      const float length = glm::length(value);
      if (length > 1.0f) value /= length;
    }
    stickValue = value;
  }
}

void GarageShift::Release(std::int64_t id, glm::vec2 p, bool valid) {
  if (id == stickFinger) {
    stickFinger = -1;
    stickValue = glm::vec2(0.0f);
  }
  if (id != tapFinger) return;
  tapFinger = -1;
  if (!valid || !hud) return;
  const glm::vec2 d = p - tapStart;
  if (hud->IsHomeHandle(tapStart) && -d.y > HomeSwipe && std::abs(d.x) < -d.y) {
    hud->ActivateHomeHandle();
    return;
  }
  if (Squared(d) < TapSlopSquared) hud->Tap(tapStart, p);
}

}  // namespace lomberhal
