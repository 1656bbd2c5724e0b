// The shift's lifecycle, a part of its own: started and closed, the game in
// front of the player or not (focus, the system's pause), the frame's real
// time and the clock frame left out after a change, the world hidden behind
// the title screen, the chosen screen orientation, and the update checker
// the shift runs itself when no engine does.
#pragma once

#include <cstdint>
#include <memory>

namespace lomberhal {

class GameUpdates;

class ShiftLifetime {
 public:
  ShiftLifetime();
  ~ShiftLifetime();

  // True the first time only.
  bool Begin();
  // True the first time only.
  bool End();
  bool Started() const { return started; }
  bool Closed() const { return closed; }
  // Started and not yet closed.
  bool Live() const { return started && !closed; }

  // The game in front of the player: focused and not sent to the background.
  bool Present() const { return hasFocus && !suspended; }
  bool HasFocus() const { return hasFocus; }
  bool Suspended() const { return suspended; }
  // A focus or pause change leaves the next frame's clock alone.
  void Focus(bool focused);
  void Pause(bool paused);
  void SkipClockFrame() { skipClockFrame = true; }
  bool SkipsClockFrame() const { return skipClockFrame; }
  // Whether this frame's clock runs; a skipped frame is used up.
  bool TakeClockFrame();

  // Real seconds since the previous frame (0 on the first) at `now`.
  double NextFrame(double now);
  double FrameDelta() const { return frameDelta; }

  // Hides or shows the world through the camera's `cullingMask`, keeping the
  // world's layers while it is hidden; nothing when already so.
  void HideWorld(bool hidden, std::uint32_t& cullingMask);
  bool WorldHidden() const { return worldHidden; }

  // While set, the overlay is shown play's view although the title screen
  // is up: start-up paints it once, unseen (GarageShift::RehearsePlay).
  bool rehearsingPlay = false;

  // 0 automatic, 1 portrait, 2 landscape.
  int orientationMode = 0;
  // When no engine runs the checker.
  std::unique_ptr<GameUpdates> ownUpdates;

 private:
  bool started = false;
  bool closed = false;
  bool suspended = false;
  bool hasFocus = true;
  bool skipClockFrame = false;
  double lastFrameAt = -1.0;
  double frameDelta = 0.0;
  std::uint32_t worldMask = ~0u;
  bool worldHidden = false;
};

}  // namespace lomberhal
