// The shift's lifecycle (see shift_lifetime.h).
#include "garage/world/shift_lifetime.h"

#include <algorithm>

#include "updates/game_updates.h"

namespace lomberhal {

// Flags and times the controller's frame and callbacks share: focus and pause changes arm a clock
// skip that the next play frame uses up, while real time is measured regardless.
ShiftLifetime::ShiftLifetime() = default;
// Defined here because deleting `ownUpdates` needs the full GameUpdates type, which the header
// only declares.
ShiftLifetime::~ShiftLifetime() = default;

bool ShiftLifetime::Begin() {
  if (started) return false;
  started = true;
  return true;
}

bool ShiftLifetime::End() {
  if (closed) return false;
  closed = true;
  return true;
}

void ShiftLifetime::Focus(bool focused) {
  hasFocus = focused;
  skipClockFrame = true;
}

void ShiftLifetime::Pause(bool paused) {
  suspended = paused;
  skipClockFrame = true;
}

bool ShiftLifetime::TakeClockFrame() {
  if (!skipClockFrame) return true;
  skipClockFrame = false;
  return false;
}

double ShiftLifetime::NextFrame(double now) {
  // A clock that steps back, say 12.5 to 12.0, gives 0 rather than a negative delta.
  frameDelta = lastFrameAt < 0.0 ? 0.0 : std::max(0.0, now - lastFrameAt);
  lastFrameAt = now;
  return frameDelta;
}

void ShiftLifetime::HideWorld(bool hidden, std::uint32_t& cullingMask) {
  // Hiding twice would store the zeroed mask as the world's, and showing could not bring it back.
  if (hidden == worldHidden) return;
  if (hidden) {
    worldMask = cullingMask;
    cullingMask = 0;
  } else {
    cullingMask = worldMask;
  }
  worldHidden = hidden;
}

}  // namespace lomberhal
