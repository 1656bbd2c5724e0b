// Prints the colour of one pixel of a PNG as "R G B", for the shell checks of
// the installed game, which look for a picture where the board draws one.
//
//   usage: lomberhal_png_pixel <file.png> <x> <y>
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: lomberhal_png_pixel <file.png> <x> <y>\n", stderr);
    return 2;
  }
  SDL_Surface* loaded = IMG_Load(argv[1]);
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!rgba) {
    std::fprintf(stderr, "lomberhal_png_pixel: cannot read %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
  int status = 0;
  if (x < 0 || y < 0 || x >= rgba->w || y >= rgba->h) {
    std::fprintf(stderr, "lomberhal_png_pixel: %d %d lies outside the %d x %d picture\n", x, y, rgba->w,
                 rgba->h);
    status = 1;
  } else {
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    std::printf("%d %d %d\n", p[0], p[1], p[2]);
  }
  SDL_FreeSurface(rgba);
  return status;
}
