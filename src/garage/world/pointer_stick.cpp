// The walking stick and the pending tap (see pointer_stick.h).
#include "garage/world/pointer_stick.h"

#include <cmath>

namespace lomberhal {

namespace {
float Squared(glm::vec2 d) { return glm::dot(d, d); }
}  // namespace

bool PointerStick::Stroke::Taps() const { return Squared(to - from) < TapSlop * TapSlop; }

// The canvas grows downwards, so upward travel is -d.y. A stroke of (20, -30) passes; (30, -30)
// fails, because the sideways part must be strictly smaller.
bool PointerStick::Stroke::SwipesUp() const {
  const glm::vec2 d = to - from;
  return -d.y > HomeSwipe && std::abs(d.x) < -d.y;
}

void PointerStick::PressButton(std::int64_t id, glm::vec2 p) {
  if (tapFinger != -1) return;
  tapFinger = id;
  tapStart = p;
}

void PointerStick::PressStick(std::int64_t id, glm::vec2 p) {
  if (stickFinger != -1) return;
  stickFinger = id;
  stickStart = p;
  value = glm::vec2(0.0f);
}

void PointerStick::Drag(std::int64_t id, glm::vec2 p, bool keepTap) {
  // Once dropped, the tap stays dropped even if the pointer comes back to its start: its release
  // then returns no stroke.
  if (id == tapFinger && !keepTap && Squared(p - tapStart) >= TapSlop * TapSlop) tapFinger = -1;
  if (id != stickFinger) return;
  const glm::vec2 d = p - stickStart;
  glm::vec2 v(0.0f);
  if (Squared(d) >= DeadZone * DeadZone) {
    // The canvas grows downwards; pulling up walks forward.
    v = glm::vec2(d.x / Reach, -d.y / Reach);
    const float length = glm::length(v);
    // Only longer pulls are scaled: (38, -38) gives (1, 1), then about (0.71, 0.71).
    if (length > 1.0f) v /= length;
  }
  value = v;
}

std::optional<PointerStick::Stroke> PointerStick::Release(std::int64_t id, glm::vec2 p, bool valid) {
  // Let go even when the release is not valid, or the stick would keep its pull and refuse the
  // next press.
  if (id == stickFinger) {
    stickFinger = -1;
    value = glm::vec2(0.0f);
  }
  if (id != tapFinger) return std::nullopt;
  tapFinger = -1;
  if (!valid) return std::nullopt;
  return Stroke{tapStart, p};
}

void PointerStick::Cancel() {
  stickFinger = -1;
  tapFinger = -1;
  mouseDown = false;
  value = glm::vec2(0.0f);
}

}  // namespace lomberhal
