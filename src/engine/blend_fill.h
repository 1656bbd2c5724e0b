// A translucent fill of one colour blended straight into the software
// renderer's window picture with the very arithmetic SDL blends a tile of
// that colour by its alpha (its fastest blend, used for the GUI's
// translucent fills), over the whole rectangle at once and several pixels
// to an instruction. Inside the engine only.
#pragma once

#include <SDL.h>

#include "engine/color.h"

namespace lomberhal::engine {

// Blends the colour (alpha 1 to 254) over the rectangle in window pixels and
// returns true; false, drawing nothing, where the picture cannot be drawn
// into directly or is not the 32-bit RGB picture SDL's blend expects.
bool BlendFillDirect(SDL_Renderer* renderer, SDL_Rect rect, Rgba8 colour);

}  // namespace lomberhal::engine
