// The 3D scene's triangles filled directly show exactly the pixels SDL's
// software renderer fills for them: one-colour and shaded triangles of every
// shape and winding, slivers, corners beyond the window's edges, shared
// edges, and pairs of triangles that make an upright one-colour rectangle.
#include <gtest/gtest.h>

#include <SDL.h>

#include <random>
#include <vector>

#include "engine/triangle_fill.h"
#include "engine_fixture.h"

namespace lomberhal::engine {
namespace {

using testing_support::PaintRun;

// Corner data and the index triples that join it, in the form SDL_RenderGeometry takes. One mesh
// goes both to SDL and to FillTrianglesDirect, so the two fills start from identical input.
struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// The same arguments give the same mesh within one build, so a failing seed can be run again. Each
// scattered triangle adds three vertices of its own, and each of the six quads adds four vertices
// and six indices: a count of 400 gives 1224 vertices and 1236 indices.
Mesh Scatter(unsigned seed, int count, float w, float h) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> x(-30.0f, w + 30.0f), y(-30.0f, h + 30.0f), near(-6.0f, 6.0f),
      tiny(-2.5f, 2.5f);
  std::uniform_int_distribution<int> channel(0, 255), kind(0, 4);
  Mesh m;
  for (int t = 0; t < count; ++t) {
    const SDL_Color flat{static_cast<Uint8>(channel(random)), static_cast<Uint8>(channel(random)),
                         static_cast<Uint8>(channel(random)), 255};
    const SDL_FPoint a{x(random), y(random)};
    // Kind 0 takes three free corners, kinds 1 to 3 stay within 6 pixels of a, and kind 4 within
    // 2.5. The point a is an anchor for the offsets, not a corner itself.
    const int shape = kind(random);
    for (int c = 0; c < 3; ++c) {
      // Large triangles, small and tiny ones and slivers; every other one shaded.
      SDL_FPoint p = shape == 0   ? SDL_FPoint{x(random), y(random)}
                     : shape == 4 ? SDL_FPoint{a.x + tiny(random), a.y + tiny(random)}
                                  : SDL_FPoint{a.x + near(random), a.y + near(random)};
      // The third corner lands 40 pixels right of a and 0.7 below it, while the other two stay
      // within 6 pixels of a: a long, thin triangle.
      if (shape == 3 && c == 2) p = {a.x + 40.0f, a.y + 0.7f};
      const SDL_Color colour = t % 2 == 0 ? flat
                                          : SDL_Color{static_cast<Uint8>(channel(random)),
                                                      static_cast<Uint8>(channel(random)),
                                                      static_cast<Uint8>(channel(random)), 255};
      m.indices.push_back(static_cast<int>(m.vertices.size()));
      m.vertices.push_back({p, colour, {0, 0}});
    }
  }
  // A grid of quads sharing their corners: upright one-colour rectangles,
  // a shaded one and a slanted one among them.
  for (int q = 0; q < 6; ++q) {
    const float x0 = 4.0f + 11.5f * q, y0 = 7.25f, x1 = x0 + 9.5f, y1 = y0 + 13.0f + q;
    const SDL_Color c{static_cast<Uint8>(40 * q), 200, static_cast<Uint8>(255 - 30 * q), 255};
    const int first = static_cast<int>(m.vertices.size());
    // Only the top right corner of quad 4 moves, so its right side is no longer upright and its
    // two triangles do not make a rectangle.
    const float slant = q == 4 ? 2.0f : 0.0f;
    m.vertices.push_back({{x0, y0}, c, {0, 0}});
    m.vertices.push_back({{x1 + slant, y0}, c, {0, 0}});
    m.vertices.push_back({{x1, y1}, q == 5 ? SDL_Color{255, 0, 0, 255} : c, {0, 0}});
    m.vertices.push_back({{x0, y1}, c, {0, 0}});
    // Both triangles run along the diagonal from first to first + 2, so a gap between them would
    // show the clear colour.
    m.indices.insert(m.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return m;
}

class TriangleFill : public ::testing::TestWithParam<unsigned> {};

TEST_P(TriangleFill, SameAsSdlSoftwareRenderer) {
  PaintRun paint{97, 61};
  const Mesh m = Scatter(GetParam(), 400, 97, 61);
  bool direct = false;
  auto frame = [&](bool fillDirectly) {
    return paint.Draw([&](Gui& gui) {
      SDL_Renderer* r = gui.Renderer();
      SDL_SetRenderDrawColor(r, 9, 20, 30, 255);
      SDL_RenderClear(r);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      // A refused fill is not handed on to SDL here: the frame would keep just its clear colour,
      // and direct tells that apart from wrong pixels.
      direct = fillDirectly && FillTrianglesDirect(r, m.vertices, m.indices);
      if (!fillDirectly)
        SDL_RenderGeometry(r, nullptr, m.vertices.data(), static_cast<int>(m.vertices.size()), m.indices.data(),
                           static_cast<int>(m.indices.size()));
    }).pixels;
  };
  const std::vector<Rgba8> sdl = frame(false);
  const std::vector<Rgba8> ours = frame(true);
  // The direct frame is drawn last, so direct holds its result and not the SDL frame's false.
  ASSERT_TRUE(direct) << "the headless window is filled directly";
  ASSERT_EQ(ours.size(), sdl.size());
  int differences = 0;
  for (std::size_t i = 0; i < sdl.size(); ++i)
    differences += sdl[i].r != ours[i].r || sdl[i].g != ours[i].g || sdl[i].b != ours[i].b ? 1 : 0;
  EXPECT_EQ(differences, 0);
}

INSTANTIATE_TEST_SUITE_P(Scattered, TriangleFill, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

TEST(TriangleFillRefusal, ARenderTargetOrAClipGoesToSdl) {
  PaintRun paint{32, 24};
  const Mesh m = Scatter(9, 4, 32, 24);
  // Both start true, so the expectations also fail if the callback never runs.
  bool clipped = true, target = true;
  paint.Draw([&](Gui& gui) {
    SDL_Renderer* r = gui.Renderer();
    const SDL_Rect clip{2, 2, 10, 10};
    SDL_RenderSetClipRect(r, &clip);
    clipped = FillTrianglesDirect(r, m.vertices, m.indices);
    // The clip is lifted first, so that the second refusal is owed to the render target alone.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 8, 8);
    SDL_SetRenderTarget(r, t);
    target = FillTrianglesDirect(r, m.vertices, m.indices);
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(t);
  });
  EXPECT_FALSE(clipped);
  EXPECT_FALSE(target);
}

}  // namespace
}  // namespace lomberhal::engine
