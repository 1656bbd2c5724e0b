// The 3D scene's opaque triangles filled straight into the software
// renderer's window picture, pixel for pixel as SDL's software renderer fills
// them (the corners cut to whole pixels, the top-left rule, colours shaded
// across a triangle and rounded down alike, two triangles that make an
// upright one-colour rectangle filled as that rectangle), but span by span:
// SDL tests every pixel of a triangle's bounding box against its three edges
// and divides four times for every pixel of a shaded one. Inside the engine
// only.
#pragma once

#include <SDL.h>

#include <span>

namespace lomberhal::engine {

// Fills the triangles (three indices each) in their order, unblended, and
// returns true; or draws nothing and returns false when the picture cannot
// be filled directly (another renderer, a render target, a clip, a scale, a
// viewport off the corner, a window surface of another depth), so that the
// caller hands them to SDL instead. Drawing SDL has queued is carried out
// first.
bool FillTrianglesDirect(SDL_Renderer* renderer, std::span<const SDL_Vertex> vertices, std::span<const int> indices);

}  // namespace lomberhal::engine
