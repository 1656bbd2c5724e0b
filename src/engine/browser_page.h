// The game in a browser page: the page's life as a phone's app life (a
// hidden page is a suspended app, the page's focus the window's) and the
// page's safe-area insets. Nothing happens outside a page.
#pragma once

namespace lomberhal::engine {

class Runtime;

namespace page {

// Follows the page's visibility for the runtime: hidden, the game is
// suspended (it gets one more frame at once to act on it, since a hidden
// page is given none); shown again, it resumes.
void Watch(Runtime& runtime);

// The page's safe-area insets in CSS pixels (left, top, right, bottom), as
// the page's script last measured them; zeros outside a page.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};
Insets SafeInsets();

}  // namespace page
}  // namespace lomberhal::engine
