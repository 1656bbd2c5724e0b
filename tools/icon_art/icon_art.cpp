// Draws the game's desktop icon: a flight case with its gold handle and label
// on a rounded teal tile, in the desk board's palette. Every shape is a
// distance field in tile units (0..1), sampled 4 × 4 times per pixel, so the
// icon stays crisp at each size the desktop asks for.
//
//   usage: lomberhal_icon_art <size in pixels> <output .png>
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "art_colour.h"

namespace {

using lomberhal::art::Hex;
using lomberhal::art::Mix;
using lomberhal::art::Rgb;

const Rgb Ink = Hex(0x182D2C), Deep = Hex(0x102422), Teal = Hex(0x285C55), Gold = Hex(0xFFC24A),
          Soft = Hex(0xE6EADF), Rule = Hex(0x425651), Mint = Hex(0xBDE4CE);

// Signed distance to a box with rounded corners: negative inside.
float Box(float x, float y, float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A colour with its opacity at one sample point.
struct Sample {
  Rgb c;
  float a;
};

// The icon at one point of the tile, back to front.
Sample Paint(float x, float y) {
  Sample s{{0, 0, 0}, 0};
  auto over = [&s](Rgb c, bool inside) {
    if (inside) s = {c, 1};
  };
  over(Mix(Teal, Ink, y), Box(x, y, 0.04f, 0.04f, 0.96f, 0.96f, 0.18f) < 0);
  // A faint floor line under the case.
  over(Mix(Ink, Deep, 0.5f), Box(x, y, 0.12f, 0.80f, 0.88f, 0.84f, 0.02f) < 0);
  // The handle: a gold loop above the lid.
  const float handle = Box(x, y, 0.38f, 0.20f, 0.62f, 0.36f, 0.05f);
  over(Gold, handle < 0 && handle > -0.045f);
  // The case, its lid seam and its four metal corners.
  over(Rule, Box(x, y, 0.15f, 0.31f, 0.85f, 0.81f, 0.05f) < 0);
  over(Deep, Box(x, y, 0.18f, 0.34f, 0.82f, 0.78f, 0.03f) < 0);
  over(Rule, Box(x, y, 0.18f, 0.455f, 0.82f, 0.475f, 0.0f) < 0);
  for (const float cx : {0.15f, 0.77f})
    for (const float cy : {0.31f, 0.73f}) over(Soft, Box(x, y, cx, cy, cx + 0.08f, cy + 0.08f, 0.015f) < 0);
  // The gold label with the stock line of the board's mint.
  over(Gold, Box(x, y, 0.37f, 0.56f, 0.63f, 0.66f, 0.015f) < 0);
  over(Deep, Box(x, y, 0.41f, 0.598f, 0.59f, 0.622f, 0.0f) < 0);
  over(Mint, Box(x, y, 0.30f, 0.385f, 0.70f, 0.405f, 0.01f) < 0);
  return s;
}

bool Draw(int size, const std::string& file) {
  constexpr int kSub = 4;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < kSub; ++j)
        for (int i = 0; i < kSub; ++i) {
          const float x =
              (static_cast<float>(px) + (static_cast<float>(i) + 0.5f) / kSub) / static_cast<float>(size);
          const float y =
              (static_cast<float>(py) + (static_cast<float>(j) + 0.5f) / kSub) / static_cast<float>(size);
          const Sample s = Paint(x, y);
          r += s.c.r * s.a;
          g += s.c.g * s.a;
          b += s.c.b * s.a;
          a += s.a;
        }
      std::uint8_t* o = &out[(static_cast<std::size_t>(py) * static_cast<std::size_t>(size) +
                              static_cast<std::size_t>(px)) *
                             4];
      // Straight (not premultiplied) alpha, as PNG keeps it.
      const float n = kSub * kSub;
      auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
      };
      o[0] = a > 0 ? byte(r / a) : 0;
      o[1] = a > 0 ? byte(g / a) : 0;
      o[2] = a > 0 ? byte(b / a) : 0;
      o[3] = byte(a / n);
    }
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(out.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < 16 || size > 1024) {
    std::fputs("usage: lomberhal_icon_art <size 16..1024> <output .png>\n", stderr);
    return 2;
  }
  if (!Draw(size, argv[2])) {
    std::fprintf(stderr, "lomberhal_icon_art: cannot write %s: %s\n", argv[2], SDL_GetError());
    return 1;
  }
  return 0;
}
