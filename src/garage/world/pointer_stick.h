// The walking stick and the pending tap: one pointer may own the stick and
// one the tap; any further pointer is ignored until they let go. Canvas
// units throughout; what lies under a pointer is the caller's to say.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

namespace lomberhal {

class PointerStick {
 public:
  // A tap travels less than this from its press (canvas units).
  static constexpr float TapSlop = 18.0f;
  // A stick pull shorter than this is a resting thumb, not a step.
  static constexpr float DeadZone = 4.0f;
  // A pull of this many units is a full stride.
  static constexpr float Reach = 38.0f;
  // A swipe up from the phone's home handle travels at least this far.
  static constexpr float HomeSwipe = 28.0f;

  // A press and the release that ended it.
  struct Stroke {
    glm::vec2 from{0.0f}, to{0.0f};
    // Short enough to count as a tap.
    bool Taps() const;
    // Up from its press, more up than sideways, far enough.
    bool SwipesUp() const;
  };

  // A press on a button starts the pending tap, when none is pending.
  void PressButton(std::int64_t id, glm::vec2 p);
  // A press elsewhere takes the stick, when nobody holds it.
  void PressStick(std::int64_t id, glm::vec2 p);
  // A move: the stick follows its pointer; the tap is dropped once it
  // travelled the slop, unless `keepTap` (a swipe from the home handle).
  void Drag(std::int64_t id, glm::vec2 p, bool keepTap);
  // A release lets go of what the pointer held; the stroke when it ended the
  // pending tap and was not cancelled by the system.
  std::optional<Stroke> Release(std::int64_t id, glm::vec2 p, bool valid);
  // Everything let go (a panel shown, focus lost).
  void Cancel();
  // The stick stands still (the clock paused), still held.
  void Rest() { value = glm::vec2(0.0f); }

  // The mouse's button as this stick saw it: a release whose press it never
  // saw is no tap.
  bool mouseDown = false;

  std::int64_t StickFinger() const { return stickFinger; }
  std::int64_t TapFinger() const { return tapFinger; }
  glm::vec2 TapStart() const { return tapStart; }
  // Forward is +y, right +x; length at most 1.
  glm::vec2 Value() const { return value; }

 private:
  std::int64_t stickFinger = -1, tapFinger = -1;
  glm::vec2 stickStart{0.0f}, value{0.0f}, tapStart{0.0f};
};

}  // namespace lomberhal
