// Every engine test runs on SDL's offscreen video and dummy audio drivers,
// set before any test starts SDL: newer SDL builds no longer fall back to them.
#include <cstdlib>

namespace {

const bool kDriversChosen = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return true;
}();

}  // namespace
