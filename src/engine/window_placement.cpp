// Bringing a remembered window place onto the displays (window_placement.h).
#include "engine/window_placement.h"

#include <algorithm>

namespace lomberhal::engine {

namespace {

// The strip along the window's top edge that a player grabs to move it.
constexpr int kGrabHeight = 32, kGrabWidth = 100;

bool GrabbableOn(const WindowPlacement& w, const DisplayArea& d) {
  const int left = std::max(w.x, d.x), right = std::min(w.x + w.width, d.x + d.width);
  const int top = std::max(w.y, d.y), bottom = std::min(w.y + kGrabHeight, d.y + d.height);
  return right - left >= std::min(kGrabWidth, w.width) && bottom - top >= kGrabHeight;
}

}  // namespace

WindowPlacement PlaceOnDisplays(WindowPlacement wanted, std::span<const DisplayArea> displays, int minWidth,
                                int minHeight) {
  if (displays.empty()) return wanted;
  const auto home = std::find_if(displays.begin(), displays.end(),
                                 [&](const DisplayArea& d) { return GrabbableOn(wanted, d); });
  const DisplayArea& d = home == displays.end() ? displays.front() : *home;
  const WindowPlacement asked = wanted;
  wanted.width = std::clamp(wanted.width, std::min(minWidth, d.width), std::max(d.width, 1));
  wanted.height = std::clamp(wanted.height, std::min(minHeight, d.height), std::max(d.height, 1));
  if (home == displays.end()) {
    wanted.x = d.x + (d.width - wanted.width) / 2;
    wanted.y = d.y + (d.height - wanted.height) / 2;
  } else if (wanted.width != asked.width || wanted.height != asked.height) {
    // Shrunk to the display: keep it whole on that display.
    wanted.x = std::clamp(wanted.x, d.x, d.x + d.width - wanted.width);
    wanted.y = std::clamp(wanted.y, d.y, d.y + d.height - wanted.height);
  }
  return wanted;
}

}  // namespace lomberhal::engine
