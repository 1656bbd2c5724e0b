// Keeps the polled input state between the window's events and the frames.
#include "engine/input.h"

#include <algorithm>

namespace lomberhal::engine {

// Events set the held state, the went-down and went-up marks and the touch phases, and all of
// these stay readable until the next BeginFrame, which therefore has to run before a frame's
// events are fed in. Touches share one list searched by finger id. When a finger lifts in the
// frame it began, endNextFrame_ carries that end over to the next BeginFrame.
void Input::BeginFrame() {
  for (auto& b : buttons_) b.down = b.up = false;
  for (auto& k : keys_) k.down = k.up = false;
  // Finished touches go first, or the loop below would turn them Stationary and bring them back.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
  });
  for (auto& t : touches_) {
    const bool ends =
        std::find(endNextFrame_.begin(), endNextFrame_.end(), t.fingerId) != endNextFrame_.end();
    t.phase = ends ? TouchPhase::Ended : TouchPhase::Stationary;
  }
  endNextFrame_.clear();
}

void Input::MouseButtonChanged(MouseButton b, bool down, glm::vec2 position) {
  mouse_ = position;
  State& s = buttons_[Index(b)];
  if (down) {
    // A repeated press while held sets no new mark and keeps one already set this frame.
    s.down = !s.held || s.down;
    s.held = true;
  } else if (s.held) {
    s.held = false;
    s.up = true;
  }
}

void Input::KeyChanged(Key k, bool down) {
  if (k == Key::None) return;
  State& s = keys_[Index(k)];
  if (down) {
    if (!s.held) s.down = true;
    s.held = true;
  } else if (s.held) {
    s.held = false;
    s.up = true;
  }
}

// The pointer lasts only until touches_ next grows or loses an entry.
Touch* Input::FindTouch(std::int64_t id) {
  for (auto& t : touches_)
    if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled) return &t;
  return nullptr;
}

void Input::FingerDown(std::int64_t id, glm::vec2 position) {
  Touch* t = FindTouch(id);
  if (t == nullptr) {
    touches_.push_back({});
    t = &touches_.back();
    t->fingerId = id;
  }
  t->phase = TouchPhase::Began;
  t->position = position;
  t->screenPosition = Flip(position);
}

void Input::FingerMoved(std::int64_t id, glm::vec2 position) {
  Touch* t = FindTouch(id);
  if (t == nullptr) return;
  // Began outlasts a move in the same frame, so the start is still seen.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  t->position = position;
  t->screenPosition = Flip(position);
}

void Input::FingerUp(std::int64_t id, glm::vec2 position) {
  Touch* t = FindTouch(id);
  if (t == nullptr) return;
  t->position = position;
  t->screenPosition = Flip(position);
  // A finger that touched and lifted within one frame is still seen to begin;
  // its end shows in the next frame, so no tap is lost.
  if (t->phase == TouchPhase::Began) {
    if (std::find(endNextFrame_.begin(), endNextFrame_.end(), id) == endNextFrame_.end())
      endNextFrame_.push_back(id);
  } else {
    t->phase = TouchPhase::Ended;
  }
}

void Input::FingerCancelled(std::int64_t id) {
  Touch* t = FindTouch(id);
  if (t == nullptr) return;
  t->phase = TouchPhase::Cancelled;
  // A pending end left here would finish a new touch that reuses the id this frame.
  std::erase(endNextFrame_, id);
}

void Input::CancelAll() {
  for (auto& t : touches_)
    if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Cancelled;
  endNextFrame_.clear();
  // Held ones report a release and lose any went-down mark of this frame.
  for (auto& b : buttons_)
    if (b.held) b = {false, false, true};
  for (auto& k : keys_)
    if (k.held) k = {false, false, true};
}

}  // namespace lomberhal::engine
