// The controller's frame: the title screen's (lay out, read the pointers,
// Return enters), play's, and the pointers turned into taps on the overlay.
//
//   frame ...... Update, Frame, FrameDelta, LateUpdate, OnGui
//   pointers ... ReadPointers, Press, Drag, Release
#include <algorithm>

#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "garage/world/garage_shift.h"
#include "updates/game_updates.h"

namespace lomberhal {

namespace {
// A finger or the mouse that moves this far from its press is no tap.
constexpr float TapSlopSquared = 18.0f * 18.0f;
// The mouse's pointer id; fingers use the system's ids.
constexpr std::int64_t MouseId = -2;
}  // namespace

// ---- Frame --------------------------------------------------------------------------

void GarageShift::Update() { Frame(); }

void GarageShift::Frame() {
  if (!started || closed || !hud) return;
  const double delta = FrameDelta();
  const engine::Input* in = services.input;
  if (OnTitle()) {
    hud->Layout();
    ReadPointers();
    if (in && in->KeyWentDown(engine::Key::Return)) EnterGame();
    return;
  }
  if (in && in->KeyWentDown(engine::Key::Space)) TogglePause();
  if (in && in->KeyWentDown(engine::Key::Tab)) ToggleSpeed();
  // The first frame after entering, a focus or a pause change leaves the
  // clock alone; a long stall counts as one second at most.
  if (skipClockFrame)
    skipClockFrame = false;
  else
    TickClock(std::min(delta, 1.0));
  hud->Layout();
  ReadPointers();
}

double GarageShift::FrameDelta() {
  const double now = RealTime();
  frameDelta = lastFrameAt < 0.0 ? 0.0 : std::max(0.0, now - lastFrameAt);
  lastFrameAt = now;
  return frameDelta;
}

// After every frame's updates, in play only.
void GarageShift::LateUpdate() {
  if (started && !closed && !OnTitle()) FollowCamera(frameDelta);
}

// The overlay paints on repaints only; taps come through ReadPointers.
void GarageShift::OnGui(engine::GuiEvent& event) {
  if (hud && !closed && event.type == engine::GuiEventType::Repaint) hud->Paint();
}

// ---- Pointers ------------------------------------------------------------------------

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
  // The walking stick comes with the world; until then a press off the
  // buttons does nothing.
}

void GarageShift::Drag(std::int64_t id, glm::vec2 p) {
  if (id != tapFinger) return;
  const glm::vec2 d = p - tapStart;
  if (glm::dot(d, d) >= TapSlopSquared) tapFinger = -1;
}

void GarageShift::Release(std::int64_t id, glm::vec2 p, bool valid) {
  if (id != tapFinger) return;
  tapFinger = -1;
  const glm::vec2 d = p - tapStart;
  if (valid && glm::dot(d, d) < TapSlopSquared && hud) hud->Tap(tapStart, p);
}

}  // namespace lomberhal
