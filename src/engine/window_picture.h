// The software renderer's window picture opened for drawing into it
// directly, where the engine fills faster than SDL's software renderer while
// keeping its pixels (triangle_fill.h, blend_fill.h). Inside the engine only.
#pragma once

#include <SDL.h>

#include <cstddef>

namespace lomberhal::engine {

struct WindowPicture {
  Uint8* pixels = nullptr;
  int pitch = 0;
  SDL_Rect bounds{}, clip{};  // the whole picture, and where drawing may land
  const SDL_PixelFormat* format = nullptr;
  Uint32* Row(int y) const { return reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch); }
};

// True with the picture, SDL's queued drawing carried out first, when the
// renderer is the software one drawing onto its window at a scale of one
// from the window's corner into a 32-bit picture without a palette; else
// false, and the caller draws through SDL.
bool OpenWindowPicture(SDL_Renderer* renderer, WindowPicture& out);

}  // namespace lomberhal::engine
