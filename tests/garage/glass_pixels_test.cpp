// The glass kit's pixels, computed without a window: sizes and cache keys of
// glass surfaces, and texels worked out by hand from the surface, glyph and
// speech-tip formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "garage/hud/kit/glass_pixels.h"

namespace lomberhal {
namespace {

using engine::Rgba8;

// Texel (column, row) of a texture stored bottom row first.
Rgba8 At(const std::vector<Rgba8>& pixels, int width, int column, int row) {
  return pixels[static_cast<std::size_t>(row) * width + column];
}

TEST(GlassSurfaceSize, RadiusAndTextureFollowTheRectangle) {
  const struct {
    float width, height;
    int radius, texelsWide, texelsHigh;
  } cases[] = {
      {200, 60, 24, 56, 60},  // the radius stops at 24
      {10, 3, 1, 10, 3},      // a thin strip still gets radius 1
      {5.9f, 40, 1, 10, 40},  // shorter side below 6
      {40, 8, 3, 14, 8},        {52, 52, 24, 56, 52},
      {120, 49.9f, 23, 54, 50}, {300, 2.5f, 1, 10, 2},  // 2.5 rounds to even: still 2 texels high
      {300, 1.0f, 1, 10, 2},    {300, 0.0f, 1, 10, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const int r = glass::SurfaceRadius(c.width, c.height);
    EXPECT_EQ(r, c.radius);
    EXPECT_EQ(glass::SurfaceWidth(r), c.texelsWide);
    EXPECT_EQ(glass::SurfaceHeight(c.height), c.texelsHigh);
    EXPECT_EQ(glass::SurfacePixels(Finish::Inset, r, glass::SurfaceHeight(c.height)).size(),
              static_cast<std::size_t>(c.texelsWide * c.texelsHigh));
  }
}

TEST(GlassSurfaceSize, HeightsRoundToTheNearestEvenOnTies) {
  EXPECT_EQ(glass::SurfaceHeight(30.4f), 30);
  EXPECT_EQ(glass::SurfaceHeight(29.6f), 30);
  EXPECT_EQ(glass::SurfaceHeight(30.5f), 30);
  EXPECT_EQ(glass::SurfaceHeight(31.5f), 32);
  EXPECT_EQ(glass::SurfaceHeight(32.5f), 32);
}

TEST(GlassSurfaceSize, SizesThatAreNoNumberFallBackToSafeOnes) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(glass::SurfaceRadius(nan, 40), 24);
  EXPECT_EQ(glass::SurfaceRadius(inf, inf), 24);
  EXPECT_EQ(glass::SurfaceRadius(inf, 5), 1);
  EXPECT_EQ(glass::SurfaceHeight(nan), 2);
  EXPECT_EQ(glass::SurfaceHeight(inf), 2);
  EXPECT_EQ(glass::SurfaceHeight(-inf), 2);
}

TEST(GlassSurfaceSize, KeyCombinesFinishRadiusAndHeight) {
  EXPECT_EQ(glass::SurfaceKey(Finish::Panel, 1, 2), 8 + 512);
  EXPECT_EQ(glass::SurfaceKey(Finish::Amber, 24, 60), 2 + 192 + 15360);
  EXPECT_EQ(glass::SurfaceKey(Finish::Mint, 23, 30), 5 + 184 + 7680);
  // Every finish and radius of one height has its own key.
  EXPECT_NE(glass::SurfaceKey(Finish::Mint, 1, 30), glass::SurfaceKey(Finish::Panel, 2, 30));
}

TEST(GlassSurfacePixels, TexelsWorkedOutByHand) {
  const struct {
    Finish finish;
    int radius, height, column, row;
    Rgba8 expected;
  } cases[] = {
      // The middle row of a 10 × 3 amber strip: halfway up the gradient, on the rim.
      {Finish::Amber, 1, 3, 5, 1, {249, 211, 159, 255}},
      // Inside a 200 × 60 panel: the gradient alone.
      {Finish::Panel, 24, 60, 28, 30, {29, 57, 64, 239}},
      // Its bottom-left corner lies outside the rounded outline.
      {Finish::Panel, 24, 60, 0, 0, {58, 76, 82, 0}},
      // Its top row: half a texel inside, lightened rim and sheen.
      {Finish::Panel, 24, 60, 28, 59, {205, 213, 215, 207}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
    const auto pixels = glass::SurfacePixels(c.finish, c.radius, c.height);
    const Rgba8 p = At(pixels, glass::SurfaceWidth(c.radius), c.column, c.row);
    EXPECT_EQ(p.r, c.expected.r);
    EXPECT_EQ(p.g, c.expected.g);
    EXPECT_EQ(p.b, c.expected.b);
    EXPECT_EQ(p.a, c.expected.a);
  }
}

TEST(GlassSurfacePixels, SidesAreMirrorImagesAndTheTopIsTheLighter) {
  const int r = 12, d = 30, tw = glass::SurfaceWidth(r);
  const auto pixels = glass::SurfacePixels(Finish::Control, r, d);
  for (int g = 0; g < d; ++g) {
    EXPECT_EQ(At(pixels, tw, 0, g).a, At(pixels, tw, tw - 1, g).a);
    EXPECT_EQ(At(pixels, tw, 3, g).a, At(pixels, tw, tw - 4, g).a);
  }
  // The middle of the face: the gradient from the bottom colour to the top colour.
  EXPECT_LT(At(pixels, tw, tw / 2, 10).g, At(pixels, tw, tw / 2, 20).g);
}

struct GlyphTexel {
  Glyph glyph;
  int column, row, alpha;
};

TEST(GlyphPixels, TexelsWorkedOutByHand) {
  const GlyphTexel cases[] = {
      // The check's long stroke runs along x + y = 26 on the design grid.
      {Glyph::Check, 30, 26, 255},  // on the line
      {Glyph::Check, 32, 26, 241},  // 0.71 units beside it
      {Glyph::Check, 33, 26, 61},   // 1.06 units beside it
      {Glyph::Check, 34, 26, 0},    // 1.41 units: clear
      // Above the clock's hand, across its ring of radius 8.6 round (12, 12).
      {Glyph::Clock, 24, 39, 170},
      {Glyph::Clock, 24, 41, 255},
      {Glyph::Clock, 24, 43, 14},
      {Glyph::Clock, 24, 45, 0},
  };
  for (const GlyphTexel& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.glyph)) + " at " + std::to_string(c.column) + ", " +
                 std::to_string(c.row));
    const auto pixels = glass::GlyphPixels(c.glyph);
    ASSERT_EQ(pixels.size(), 48u * 48u);
    const Rgba8 p = At(pixels, 48, c.column, c.row);
    EXPECT_EQ(p.a, c.alpha);
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.g, 255);
    EXPECT_EQ(p.b, 255);
  }
}

TEST(GlyphPixels, EveryGlyphIsDrawnAndNoTwoAlike) {
  std::vector<std::vector<Rgba8>> all;
  for (int g = 0; g < kGlyphCount; ++g) {
    SCOPED_TRACE(g);
    auto pixels = glass::GlyphPixels(static_cast<Glyph>(g));
    int opaque = 0;
    for (const Rgba8& p : pixels) opaque += p.a == 255;
    EXPECT_GT(opaque, 40);
    EXPECT_LT(opaque, 48 * 48 / 2);
    for (const auto& other : all) EXPECT_NE(pixels, other);
    all.push_back(std::move(pixels));
  }
}

TEST(GlyphPixels, TheSunHasEightRaysAroundItsRing) {
  const auto pixels = glass::GlyphPixels(Glyph::Sun);
  // Design (20, 12), the middle of the ray at 0°, is texel column 39.5, row 23.5.
  EXPECT_EQ(At(pixels, 48, 40, 24).a, 255);
  // Design (12, 4), the middle of the ray at 270°: column 23.5, row 39.5.
  EXPECT_EQ(At(pixels, 48, 24, 40).a, 255);
  // Between two rays at 22.5°, radius 8, there is nothing.
  EXPECT_EQ(At(pixels, 48, 38, 18).a, 0);
}

TEST(SegmentDistance, ToTheNearestPointOfTheSegment) {
  EXPECT_FLOAT_EQ(glass::Segment({5, 3}, {0, 0}, {10, 0}), 3.0f);                   // beside the middle
  EXPECT_FLOAT_EQ(glass::Segment({-3, 4}, {0, 0}, {10, 0}), 5.0f);                  // beyond the start
  EXPECT_FLOAT_EQ(glass::Segment({13, 4}, {0, 0}, {10, 0}), 5.0f);                  // beyond the end
  EXPECT_FLOAT_EQ(glass::Segment({3, 4}, {1, 1}, {1, 1}), std::hypot(2.0f, 3.0f));  // a point
}

TEST(SpeechTipPixels, TruncatedAlphaNarrowsToAPointAtTheBottom) {
  const auto pixels = glass::SpeechTipPixels();
  ASSERT_EQ(pixels.size(), 28u * 16u);
  const struct {
    int column, row, alpha;
  } cases[] = {
      {13, 0, 111},  // 0.4375 of 255 is 111.56: truncated, not rounded
      {14, 0, 111}, {12, 0, 0},   {15, 0, 0},    {13, 1, 255},
      {11, 2, 47},  {0, 15, 143}, {27, 15, 143}, {14, 15, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
    const Rgba8 p = At(pixels, 28, c.column, c.row);
    EXPECT_EQ(p.a, c.alpha);
    EXPECT_EQ(p.r, 255);
  }
}

TEST(GlassBytes, RoundToNearestWithTiesToEven) {
  EXPECT_EQ(glass::ToByte(0.5f), 128);                // 127.5 → 128 (even)
  EXPECT_EQ(glass::ToByte(0.5f / 255.0f * 3.0f), 2);  // 1.5 → 2
  EXPECT_EQ(glass::ToByte(2.5f / 255.0f), 2);         // 2.5 → 2
  EXPECT_EQ(glass::ToByte(-0.2f), 0);
  EXPECT_EQ(glass::ToByte(1.7f), 255);
}

// The keys' focus ring: a 12-texel square for radius 5, two texels thick.
TEST(RingPixels, ARoundedOutlineOfTheGivenThickness) {
  const auto px = glass::RingPixels(5, 2);
  ASSERT_EQ(px.size(), 144u);
  const auto at = [&px](int row, int col) { return px[static_cast<std::size_t>(row * 12 + col)].a; };
  EXPECT_EQ(at(0, 6), 255);  // the straight edge, both texels of it
  EXPECT_EQ(at(1, 6), 255);
  EXPECT_EQ(at(2, 6), 0);  // inside the line the button shows through
  EXPECT_EQ(at(6, 6), 0);
  EXPECT_EQ(at(0, 0), 0);    // the square corner stays clear: the line bends
  EXPECT_EQ(at(1, 1), 140);  // on the bend, partly covered
  // Every side alike.
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(at(k, 0), at(0, k));
    EXPECT_EQ(at(11 - k, 11), at(0, k));
    EXPECT_EQ(at(11, k), at(0, k));
  }
  EXPECT_EQ(px[0].r, 255);
}

}  // namespace
}  // namespace lomberhal
