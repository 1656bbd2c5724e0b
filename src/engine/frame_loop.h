// Who turns the frames: on a desktop the program loops until the game quits;
// in a browser page the browser calls one frame per display refresh and the
// program's main returns at once, leaving the game running in the page.
#pragma once

#include <functional>

namespace lomberhal::engine {

// Calls `frame` until it returns false. On a desktop this returns only then;
// in a page it returns at once and the page keeps `frame` (and what it
// holds) for as long as it is open.
void RunFrames(std::function<bool()> frame);

// Whether the system paces the frames itself (a page: one per display
// refresh), so that the frame loop must never wait.
constexpr bool SystemPacesFrames() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  return false;
#endif
}

}  // namespace lomberhal::engine
