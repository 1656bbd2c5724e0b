// Where the game's window stands on the desktop, and bringing a remembered
// place back onto the displays there are now.
#pragma once

#include <span>

namespace lomberhal::engine {

struct WindowPlacement {
  int x = 0, y = 0;            // the window's top-left corner, in desktop points
  int width = 1280, height = 800;
  bool fullscreen = false;     // full screen on the display the window stands on
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

struct DisplayArea {
  int x = 0, y = 0, width = 0, height = 0;  // a display's usable area, in desktop points
};

// The remembered place when enough of the window's top edge lies on one of
// the displays to grab it there; otherwise (a display gone, a resolution
// lowered) centred on the first display. Either way no larger than that
// display and no smaller than the minimum size. No display: as it is.
WindowPlacement PlaceOnDisplays(WindowPlacement wanted, std::span<const DisplayArea> displays, int minWidth,
                                int minHeight);

}  // namespace lomberhal::engine
