// One event of the GUI pass: every behaviour's OnGui sees the same event in
// turn; Use() consumes it so that later behaviours see it as used.
#pragma once

#include <glm/glm.hpp>

#include "engine/keys.h"

namespace lomberhal::engine {

enum class GuiEventType {
  Repaint,  // once per frame, after the input events: the only pass that draws
  MouseDown,
  MouseUp,
  MouseMove,  // pointer moved with no button held
  MouseDrag,  // pointer moved with a button held
  KeyDown,
  KeyUp,
  Used,  // consumed by an earlier behaviour
};

struct GuiEvent {
  GuiEventType type = GuiEventType::Repaint;
  glm::vec2 mousePosition{0.0f};           // window pixels, origin top-left, y down
  MouseButton button = MouseButton::Left;  // mouse events only
  Key key = Key::None;                     // key events only
  bool repeat = false;                     // key events: sent by key repeat

  // A repaint cannot be consumed: every behaviour must draw.
  void Use() {
    if (type != GuiEventType::Repaint) type = GuiEventType::Used;
  }
  bool IsMouse() const {
    return type == GuiEventType::MouseDown || type == GuiEventType::MouseUp ||
           type == GuiEventType::MouseMove || type == GuiEventType::MouseDrag;
  }
};

}  // namespace lomberhal::engine
