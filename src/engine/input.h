// Polled input for the per-frame updates: mouse, touches and keys as they
// stand this frame. The frame loop feeds it from the window's events; tests
// may feed it directly.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/keys.h"

namespace lomberhal::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  std::int64_t fingerId = 0;
  glm::vec2 position{0.0f};        // window pixels, origin top-left, y down
  glm::vec2 screenPosition{0.0f};  // window pixels, origin bottom-left, y up
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Pointer position in window pixels, origin top-left (as GUI events give it).
  glm::vec2 MousePosition() const { return mouse_; }
  // The same point measured from the bottom-left corner, y up (screen space).
  glm::vec2 MouseScreenPosition() const { return {mouse_.x, static_cast<float>(screenHeight_) - mouse_.y}; }
  bool MouseHeld(MouseButton b) const { return buttons_[Index(b)].held; }
  bool MouseWentDown(MouseButton b) const { return buttons_[Index(b)].down; }
  bool MouseWentUp(MouseButton b) const { return buttons_[Index(b)].up; }

  // Every finger touching this frame, plus those that ended or were cancelled
  // since the last frame (reported once, then gone).
  const std::vector<Touch>& Touches() const { return touches_; }

  bool KeyHeld(Key k) const { return keys_[Index(k)].held; }
  bool KeyWentDown(Key k) const { return keys_[Index(k)].down; }
  bool KeyWentUp(Key k) const { return keys_[Index(k)].up; }

  // --- fed by the frame loop ---
  // Starts a frame: clears the went-down/went-up marks, drops finished
  // touches and marks the rest stationary until they move.
  void BeginFrame();
  void SetScreenHeight(int pixels) { screenHeight_ = pixels; }
  void MouseMoved(glm::vec2 position) { mouse_ = position; }
  void MouseButtonChanged(MouseButton b, bool down, glm::vec2 position);
  void KeyChanged(Key k, bool down);
  void FingerDown(std::int64_t id, glm::vec2 position);
  void FingerMoved(std::int64_t id, glm::vec2 position);
  void FingerUp(std::int64_t id, glm::vec2 position);
  // The system took the finger back (a gesture of its own, a call coming
  // in): reported once as cancelled, which is not a release.
  void FingerCancelled(std::int64_t id);
  // A button let go without a release (the finger it followed was cancelled).
  void MouseButtonCancelled(MouseButton b) { buttons_[Index(b)] = {}; }
  // Focus loss: every finger is cancelled, every button and key let go.
  void CancelAll();

 private:
  struct State {
    bool held = false, down = false, up = false;
  };
  static int Index(MouseButton b) { return static_cast<int>(b); }
  static int Index(Key k) { return static_cast<int>(k); }
  Touch* FindTouch(std::int64_t id);
  glm::vec2 Flip(glm::vec2 p) const { return {p.x, static_cast<float>(screenHeight_) - p.y}; }

  glm::vec2 mouse_{0.0f};
  int screenHeight_ = 0;
  std::array<State, kMouseButtonCount> buttons_{};
  std::array<State, kKeyCount> keys_{};
  std::vector<Touch> touches_;
  std::vector<std::int64_t> endNextFrame_;  // fingers that lifted in the frame they touched
};

}  // namespace lomberhal::engine
