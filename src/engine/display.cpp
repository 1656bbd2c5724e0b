// The display check (see display.h): opens SDL's video once to see which
// driver it picks, and closes it again for the runtime to open properly.
#include "engine/display.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/video_hints.h"

namespace lomberhal::engine {

namespace {
// SDL's video drivers that show nothing on any screen.
constexpr std::string_view Unseen[] = {"offscreen", "dummy", "evdev"};
}  // namespace

bool DisplayAvailable() {
  SetVideoHints();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the hint, else SDL_VIDEODRIVER
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool seen = driver != nullptr && std::find(std::begin(Unseen), std::end(Unseen),
                                                   std::string_view(driver)) == std::end(Unseen);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return seen || (asked != nullptr && *asked != '\0');
}

}  // namespace lomberhal::engine
