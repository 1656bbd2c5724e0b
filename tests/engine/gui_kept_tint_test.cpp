// Translucent fills tiled from a kept colour, large rounded boxes drawn as
// their corners and plain fills, and rounded pictures kept with their tint
// baked in: each must look as drawn directly (within a step of rounding),
// make no texture once steady, and a tint that keeps changing must never
// grow the kept pictures past their budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/kept_pictures.h"
#include "engine_fixture.h"

namespace lomberhal::engine {
namespace {

using testing_support::PaintRun;

// Bigger than one fill tile both ways, so that fills take several.
constexpr int kW = 300, kH = 150;

// Opaque stripes of many colours under everything, so that a blend with the
// wrong weights shows somewhere.
void Stripes(Gui& gui) {
  for (int i = 0; i < 30; ++i)
    gui.FillRect({i * 10.0f, 0, 10, kH}, Color::FromBytes(static_cast<std::uint8_t>(8 * i),
                                                          static_cast<std::uint8_t>(250 - 8 * i),
                                                          static_cast<std::uint8_t>(40 + 5 * i)));
}

Rgba8 StripeAt(int x) {
  const int i = x / 10;
  return {static_cast<std::uint8_t>(8 * i), static_cast<std::uint8_t>(250 - 8 * i),
          static_cast<std::uint8_t>(40 + 5 * i), 255};
}

// The largest channel difference of two frames, over every pixel.
int WorstDifference(const std::vector<Rgba8>& a, const std::vector<Rgba8>& b) {
  int worst = 0;
  for (std::size_t p = 0; p < a.size(); ++p)
    worst = std::max({worst, std::abs(a[p].r - b[p].r), std::abs(a[p].g - b[p].g), std::abs(a[p].b - b[p].b)});
  return worst;
}

class KeptTints : public ::testing::Test {
 protected:
  std::uint64_t Created() { return paint.run.Engine().GetGui().TexturesCreated(); }
  std::int64_t KeptPixels() { return paint.run.Engine().GetGui().KeptPixels(); }
  PaintRun paint{kW, kH};
};

TEST_F(KeptTints, ATranslucentFillLooksTheSameTiledAsFilled) {
  const Color dim{0.018f, 0.048f, 0.06f, 0.46f};
  // Hanging off the window on every side, several tiles wide and high.
  auto frame = [&](Gui& gui) {
    Stripes(gui);
    gui.FillRect({-13, -7, kW + 40.0f, kH + 20.0f}, dim);
  };
  const std::vector<Rgba8> filled = paint.Draw(frame).pixels;  // the first frame fills directly
  const auto before = Created();
  for (int i = 0; i < 3; ++i) {
    const std::vector<Rgba8> tiled = paint.Draw(frame).pixels;
    EXPECT_LE(WorstDifference(filled, tiled), 2) << "frame " << i;
  }
  EXPECT_EQ(Created(), before);  // no tile: the window's picture is blended straight (blend_fill.h)
  // At fixed points: the dim over the stripe below it.
  for (const int x : {0, 5, 137, 299}) {
    const Rgba8 under = StripeAt(x), dimBytes = dim.ToBytes(), seen = paint.run.Pixel(x, 70);
    const auto blend = [&](int c, int u) { return (c * dimBytes.a + u * (255 - dimBytes.a)) / 255.0; };
    EXPECT_NEAR(seen.r, blend(dimBytes.r, under.r), 2.0) << x;
    EXPECT_NEAR(seen.g, blend(dimBytes.g, under.g), 2.0) << x;
    EXPECT_NEAR(seen.b, blend(dimBytes.b, under.b), 2.0) << x;
  }
}

TEST_F(KeptTints, ALargeRoundedBoxIsItsCornersAndPlainFills) {
  struct Case {
    const char* what;
    Rect box;
    float radius;
    Color colour;
  };
  const Case cases[] = {
      {"a translucent shadow", {12, 9, 250, 120}, 46, {0, 0, 0, 0.55f}},
      {"an opaque card", {30.4f, 20.6f, 181, 97}, 22, Color::FromBytes(236, 232, 222)},
      {"hanging off the window", {-40, -30, 200, 120}, 30, {0.2f, 0.7f, 0.9f, 0.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint64_t secondFrame = 0;
    for (int i = 0; i < 4; ++i) {
      // The first frame modulates the corner mask and fills directly; from
      // the second on the corners and the fill tile are kept in the colour.
      if (i == 2) secondFrame = Created();
      const auto& f = paint.Draw([&](Gui& gui) {
        Stripes(gui);
        gui.DrawRounded(c.box, c.colour, c.radius);
      });
      // Every pixel against the rounded coverage of the same box blended by hand.
      const int x0 = static_cast<int>(std::floor(c.box.x + 0.5f)), y0 = static_cast<int>(std::floor(c.box.y + 0.5f));
      const int w = static_cast<int>(std::floor(c.box.x + c.box.w + 0.5f)) - x0;
      const int h = static_cast<int>(std::floor(c.box.y + c.box.h + 0.5f)) - y0;
      const int r = static_cast<int>(std::lround(c.radius));
      const Rgba8 ink = c.colour.ToBytes();
      int worst = 0;
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          const bool inside = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
          const double a = inside ? ink.a / 255.0 * std::lround(RoundedCoverage(x - x0, y - y0, w, h, r) * 255) / 255.0 : 0;
          const Rgba8 under = StripeAt(x), seen = f.At(x, y);
          const auto d = [&](int s, int i2, int u) { return std::abs(s - (i2 * a + u * (1 - a))); };
          worst = std::max({worst, static_cast<int>(std::lround(d(seen.r, ink.r, under.r))),
                            static_cast<int>(std::lround(d(seen.g, ink.g, under.g))),
                            static_cast<int>(std::lround(d(seen.b, ink.b, under.b)))});
        }
      EXPECT_LE(worst, 3) << "frame " << i;
    }
    EXPECT_EQ(Created(), secondFrame);  // steady from the second frame on
  }
}

// A picture of many colours, so that a tint multiplied into the wrong channel shows.
std::vector<Rgba8> Ramp(int w, int h) {
  std::vector<Rgba8> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px.push_back({static_cast<std::uint8_t>(255 * x / (w - 1)), static_cast<std::uint8_t>(255 * y / (h - 1)),
                    static_cast<std::uint8_t>(128 + (x + y) % 100), 255});
  return px;
}

TEST_F(KeptTints, ATintedRoundedPictureIsKeptWithItsTint) {
  Texture ramp;
  paint.Draw([&](Gui& gui) { ramp = gui.CreateTexture(40, 30, Ramp(40, 30)); });
  const Color tints[] = {{0.88f, 0.9f, 0.93f, 1.0f}, {1.0f, 0.4f, 0.7f, 0.6f}};
  bool first = true;
  for (const Color& tint : tints) {
    SCOPED_TRACE(tint.a);
    auto frame = [&](Gui& gui) {
      Stripes(gui);
      gui.SetTint(tint);
      gui.DrawTextureRounded({10.2f, 8, 260, 130}, ramp, 30);
      gui.SetTint({});
    };
    const auto before = Created();
    // The first frame draws the untinted picture modulated (kept at once,
    // shared by every tint), the later ones the tinted one.
    const std::vector<Rgba8> modulated = paint.Draw(frame).pixels;
    EXPECT_EQ(Created(), before + (first ? 1 : 0));
    for (int i = 0; i < 3; ++i) {
      const std::vector<Rgba8> baked = paint.Draw(frame).pixels;
      EXPECT_LE(WorstDifference(modulated, baked), 2) << "frame " << i;
    }
    EXPECT_EQ(Created(), before + (first ? 2 : 1));
    // The corner is cut away.
    EXPECT_TRUE(testing_support::SameColor(paint.run.Pixel(10, 8), StripeAt(10), 2));
    first = false;
  }
}

TEST_F(KeptTints, AChangingTintKeepsTheCacheWithinItsBound) {
  Texture ramp;
  paint.Draw([&](Gui& gui) { ramp = gui.CreateTexture(40, 30, Ramp(40, 30)); });
  // Far larger than the window, kept whole: three tints fill the budget.
  const Rect huge{-800, -600, 2000, 1000};
  for (int i = 0; i < 24; ++i) {
    // A new tint and fill colour every second frame: each is kept, while the budget allows.
    const float k = static_cast<float>(i / 2) / 12.0f;
    const Color tint{1.0f, 1.0f - 0.5f * k, 0.5f + 0.5f * k, 1.0f};
    const auto& f = paint.Draw([&](Gui& gui) {
      gui.SetTint(tint);
      gui.DrawTextureRounded(huge, ramp, 40);
      gui.SetTint({});
      gui.FillRect({0, 0, kW, kH}, {k, 0.5f, 1.0f - k, 0.5f});
    });
    ASSERT_LE(KeptPixels(), KeptPictures::kMaxPixels) << "frame " << i;
    EXPECT_GT(f.At(150, 75).r, 0);  // still drawn beyond the budget
  }
  // A fade and a pulse, new every frame, keep nothing more; a tint no longer drawn is let go.
  const std::int64_t full = KeptPixels();
  paint.Draw([&](Gui& gui) { gui.DrawRounded({150, 20, 100, 60}, {0, 0, 0, 1}, 14); });  // its corner mask
  const auto before = Created();
  for (int i = 0; i < 130; ++i)
    paint.Draw([&](Gui& gui) {
      gui.FillRect({0, 0, kW, kH}, {0.3f, 0.5f, 0.7f, 0.2f + i / 200.0f});
      gui.SetTint({1, 1, 1, 0.3f + i / 200.0f});
      gui.DrawTextureRounded({20, 20, 100, 60}, ramp, 10);
      gui.SetTint({});
      gui.DrawRounded({150, 20, 100, 60}, {1.0f, 0.63f, 0.12f, 0.17f + static_cast<float>(i % 60) / 100.0f}, 14);
      gui.FillRect({150, 90, 100, 40}, {static_cast<float>(i) / 130.0f, 0.2f, 0.2f, 0.5f});
    });
  // The pulsing box's corners in its colour (its alpha modulated) and the
  // untinted picture; the translucent fills need no tiles, blended straight
  // into the window's picture.
  EXPECT_EQ(Created(), before + 2);
  EXPECT_LT(KeptPixels(), full);
  EXPECT_EQ(KeptPixels(), 28 * 28 + 100 * 60);
}

TEST_F(KeptTints, PicturesNoLongerDrawnMakeRoomWhenTheBudgetIsFull) {
  Texture ramp;
  paint.Draw([&](Gui& gui) { ramp = gui.CreateTexture(40, 30, Ramp(40, 30)); });
  // Three huge tinted pictures, two frames each, fill the budget.
  for (int i = 0; i < 6; ++i)
    paint.Draw([&](Gui& gui) {
      gui.SetTint({1.0f, 0.5f + 0.1f * static_cast<float>(i / 2), 1.0f, 1.0f});
      gui.DrawTextureRounded({-800, -600, 2000, 1000}, ramp, 40);
      gui.SetTint({});
    });
  EXPECT_GT(KeptPixels(), KeptPictures::kMaxPixels - 2'000'000);
  // A new picture is kept at once, and its tint from its second frame, in
  // the room of those no longer drawn.
  const auto before = Created();
  for (int i = 0; i < 3; ++i)
    paint.Draw([&](Gui& gui) {
      gui.SetTint({0.9f, 0.9f, 0.5f, 1.0f});
      gui.DrawTextureRounded({0, 0, 1900, 1000}, ramp, 40);
      gui.SetTint({});
    });
  EXPECT_EQ(Created(), before + 2);
  EXPECT_LE(KeptPixels(), KeptPictures::kMaxPixels);
}

}  // namespace
}  // namespace lomberhal::engine
