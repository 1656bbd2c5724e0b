// The window's class and icon (see window_identity.h).
#include "engine/window_identity.h"

#include <SDL.h>
#include <SDL_image.h>


namespace lomberhal::engine {

void PrepareWindowClass() {
  // SDL reads these when it opens the display; a value the player set wins.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
}

void SetWindowIcon(SDL_Window* window, const std::filesystem::path& assetsDir) {
  const std::filesystem::path file = assetsDir / "Icon.png";
  SDL_Surface* icon = IMG_Load(file.string().c_str());
  if (icon == nullptr) return;  // a missing folder is said once, by the resources
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace lomberhal::engine
