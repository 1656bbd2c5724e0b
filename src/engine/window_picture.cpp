/*
 * Gives direct access to the pixels behind a software renderer, or refuses before flushing or
 * writing the result if its coordinates or pixel layout would not map plainly onto the window
 * surface.
 */
#include "engine/window_picture.h"

namespace lomberhal::engine {

bool OpenWindowPicture(SDL_Renderer* renderer, WindowPicture& out) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return false;
  if (SDL_GetRenderTarget(renderer) != nullptr) return false;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  if (sx != 1.0f || sy != 1.0f) return false;
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (surface == nullptr || viewport.x != 0 || viewport.y != 0 || SDL_MUSTLOCK(surface) ||
      surface->format->BytesPerPixel != 4 || surface->format->palette != nullptr)
    return false;
  SDL_Rect clip = viewport;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect set{};
    SDL_RenderGetClipRect(renderer, &set);
    // Disjoint rectangles become an explicitly empty clip; the call still succeeds.
    if (!SDL_IntersectRect(&clip, &set, &clip)) clip = {0, 0, 0, 0};
  }
  SDL_RenderFlush(renderer);  // what SDL has queued lands first
  // The pixels and format stay SDL's own, and a window resize invalidates the surface, so the
  // picture should be opened afresh for each drawing.
  out = {static_cast<Uint8*>(surface->pixels), surface->pitch, {0, 0, surface->w, surface->h}, clip,
         surface->format};
  return true;
}

}  // namespace lomberhal::engine
