// The keys and buttons the game listens to, in the engine's own names.
#pragma once

namespace lomberhal::engine {

enum class Key {
  None,  // any key the game does not know
  Return,
  Escape,
  Space,
  Tab,
  Backspace,
  E,
  W,
  A,
  S,
  D,
  Up,
  Down,
  Left,
  Right,
  F1,   // the keys of the view
  F11,  // full screen (the frame loop's own: no scene sees it)
  Alt,  // held with Return: full screen too
};
inline constexpr int kKeyCount = static_cast<int>(Key::Alt) + 1;  // Alt is the last key

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };
inline constexpr int kMouseButtonCount = 3;

}  // namespace lomberhal::engine
