// Reads PNGs for the shell checks of the installed and the Windows game,
// which look for a picture where the board draws one and compare boards.
//
//   usage: lomberhal_png_pixel <file.png> <x> <y>      prints "R G B" of one pixel
//          lomberhal_png_pixel --differing <a.png> <b.png>
//                 prints how many pixels differ by more than 8 in a channel
//                 (every pixel when the sizes differ)
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, FreeSurface>;

Picture Load(const char* file) {
  Picture loaded(IMG_Load(file));
  Picture rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) std::fprintf(stderr, "lomberhal_png_pixel: cannot read %s: %s\n", file, SDL_GetError());
  return rgba;
}

const Uint8* At(const SDL_Surface& s, int x, int y) {
  return static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
}

int Differing(const char* first, const char* second) {
  const Picture a = Load(first), b = Load(second);
  if (!a || !b) return 1;
  long count = 0;
  if (a->w != b->w || a->h != b->h) {
    count = static_cast<long>(a->w) * a->h;
  } else {
    for (int y = 0; y < a->h; ++y)
      for (int x = 0; x < a->w; ++x) {
        const Uint8 *p = At(*a, x, y), *q = At(*b, x, y);
        for (int c = 0; c < 3; ++c)
          if (std::abs(p[c] - q[c]) > 8) {
            ++count;
            break;
          }
      }
  }
  std::printf("%ld\n", count);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--differing") == 0) return Differing(argv[2], argv[3]);
  if (argc != 4) {
    std::fputs("usage: lomberhal_png_pixel <file.png> <x> <y> | --differing <a.png> <b.png>\n", stderr);
    return 2;
  }
  const Picture rgba = Load(argv[1]);
  if (!rgba) return 1;
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
  if (x < 0 || y < 0 || x >= rgba->w || y >= rgba->h) {
    std::fprintf(stderr, "lomberhal_png_pixel: %d %d lies outside the %d x %d picture\n", x, y, rgba->w,
                 rgba->h);
    return 1;
  }
  const Uint8* p = At(*rgba, x, y);
  std::printf("%d %d %d\n", p[0], p[1], p[2]);
  return 0;
}
