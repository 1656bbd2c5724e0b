// Every engine and garage test runs on SDL's offscreen video and dummy audio drivers,
// set before any test starts SDL: newer SDL builds no longer fall back to them.
// The window's pixels stay in memory, so no GL driver is loaded.
#include <cstdlib>

namespace {

const bool kDriversChosen = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Software renderers draw into memory, not into a GL context behind the window.
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  return true;
}();

}  // namespace
