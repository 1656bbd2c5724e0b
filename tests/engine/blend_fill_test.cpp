// A translucent fill blended straight into the window's picture shows
// exactly what SDL shows when it blends a tile of the colour by its alpha,
// half and half included, over a background of every shade, cut at the
// window's edges and at a clip.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/blend_fill.h"
#include "engine_fixture.h"

namespace lomberhal::engine {
namespace {

using testing_support::PaintRun;

constexpr int kW = 71, kH = 40;

// Every red and blue across, every green down.
void Shades(SDL_Renderer* r) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      SDL_SetRenderDrawColor(r, static_cast<Uint8>(x * 255 / (kW - 1)), static_cast<Uint8>(y * 255 / (kH - 1)),
                             static_cast<Uint8>(255 - x * 3), 255);
      SDL_RenderDrawPoint(r, x, y);
    }
}

class BlendFill : public ::testing::TestWithParam<int> {};

TEST_P(BlendFill, SameAsSdlBlendingATile) {
  const Rgba8 colour{200, 31, 117, static_cast<Uint8>(GetParam())};
  const SDL_Rect rect{-9, 5, 60, 50}, clip{3, 0, 60, 33};
  PaintRun paint{kW, kH};
  bool direct = false;
  auto frame = [&](bool straight) {
    return paint.Draw([&](Gui& gui) {
      SDL_Renderer* r = gui.Renderer();
      Shades(r);
      SDL_RenderSetClipRect(r, &clip);
      if (straight) {
        direct = BlendFillDirect(r, rect, colour);
      } else {
        SDL_Texture* tile = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, 64, 64);
        const std::vector<Uint32> pixels(64 * 64, 0xff000000u | Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | colour.b);
        SDL_UpdateTexture(tile, nullptr, pixels.data(), 64 * 4);
        SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(tile, colour.a);
        const SDL_Rect src{0, 0, rect.w, rect.h};
        SDL_RenderCopy(r, tile, &src, &rect);
        SDL_RenderFlush(r);
        SDL_DestroyTexture(tile);
      }
      SDL_RenderSetClipRect(r, nullptr);
    }).pixels;
  };
  const std::vector<Rgba8> sdl = frame(false), ours = frame(true);
  ASSERT_TRUE(direct);
  int differences = 0, blended = 0;
  const std::vector<Rgba8> plain = paint.Draw([&](Gui& gui) { Shades(gui.Renderer()); }).pixels;
  for (std::size_t i = 0; i < sdl.size(); ++i) {
    differences += sdl[i].r != ours[i].r || sdl[i].g != ours[i].g || sdl[i].b != ours[i].b ? 1 : 0;
    blended += ours[i].r != plain[i].r || ours[i].g != plain[i].g || ours[i].b != plain[i].b ? 1 : 0;
  }
  EXPECT_EQ(differences, 0);
  EXPECT_GT(blended, 40 * 28);  // the fill shows, within the clip only
  EXPECT_LE(blended, 48 * 28);
}

INSTANTIATE_TEST_SUITE_P(Alphas, BlendFill, ::testing::Values(1, 40, 117, 127, 128, 129, 200, 254));

}  // namespace
}  // namespace lomberhal::engine
