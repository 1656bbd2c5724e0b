// Nine-slice boxes drawn again at the same size come from a kept texture on
// the software renderer: they must look exactly as when drawn slice by slice,
// follow the tint of each frame, and a box that changes size every frame
// must never fill the cache.
#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"

namespace lomberhal::engine {
namespace {

using testing_support::PaintRun;

// 12 × 10 texels, a different colour and alpha in every texel, so that any
// slice drawn from the wrong place or blended differently shows.
std::vector<Rgba8> Ramp() {
  std::vector<Rgba8> px;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x)
      px.push_back({static_cast<std::uint8_t>(20 * x), static_cast<std::uint8_t>(25 * y),
                    static_cast<std::uint8_t>(200 - 10 * x - 5 * y),
                    static_cast<std::uint8_t>(120 + 11 * x)});
  return px;
}

class KeptBoxes : public ::testing::Test {
 protected:
  KeptBoxes() {
    paint.Draw([&](Gui& gui) { ramp = gui.CreateTexture(12, 10, Ramp()); });
  }
  void Paint(Gui& gui, const Rect& r, Color tint) {
    gui.FillRect({0, 0, 96, 64}, Color::FromBytes(90, 140, 60));
    gui.SetTint(tint);
    gui.DrawBox(r, BoxStyle{&ramp, 3, 4, 2, 3});
    gui.SetTint({});
  }
  std::uint64_t Created() { return paint.run.Engine().GetGui().TexturesCreated(); }

  PaintRun paint{96, 64};
  Texture ramp;
};

TEST_F(KeptBoxes, AKeptBoxLooksLikeItsSlices) {
  struct Case {
    const char* what;
    Rect box;
    Color tint;
  };
  const Case cases[] = {
      {"plain", {5, 6, 70, 41}, {}},
      {"tinted and faded", {9, 3, 53, 50}, Color{1.0f, 0.6f, 0.3f, 0.7f}},
      {"narrower than its borders", {20, 20, 5, 30}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Rgba8> sliced = paint.Draw([&](Gui& gui) { Paint(gui, c.box, c.tint); }).pixels;
    const auto before = Created();
    for (int i = 0; i < 3; ++i) {
      const auto& kept = paint.Draw([&](Gui& gui) { Paint(gui, c.box, c.tint); });
      int differing = 0, worst = 0;
      for (std::size_t p = 0; p < sliced.size(); ++p) {
        const int d =
            std::max({std::abs(sliced[p].r - kept.pixels[p].r), std::abs(sliced[p].g - kept.pixels[p].g),
                      std::abs(sliced[p].b - kept.pixels[p].b)});
        differing += d > 0;
        worst = std::max(worst, d);
      }
      EXPECT_EQ(differing, 0) << "frame " << i << ", by up to " << worst;
    }
    // Kept after the second frame, then reused.
    EXPECT_EQ(Created(), before + 1);
  }
}

TEST_F(KeptBoxes, TheTintOfEachFrameApplies) {
  const Rect box{0, 0, 96, 64};
  for (int i = 0; i < 3; ++i) paint.Draw([&](Gui& gui) { Paint(gui, box, {}); });
  const Rgba8 plain = paint.run.Pixel(48, 32);
  paint.Draw([&](Gui& gui) { Paint(gui, box, Color{0.0f, 1.0f, 1.0f, 1.0f}); });
  const Rgba8 noRed = paint.run.Pixel(48, 32);
  EXPECT_GT(plain.r, 60);
  EXPECT_LT(noRed.r, plain.r / 2);
  EXPECT_NEAR(noRed.g, plain.g, 2);
}

TEST_F(KeptBoxes, ABoxGrowingEveryFrameIsNeverKept) {
  const auto before = Created();
  for (int i = 0; i < 40; ++i) paint.Draw([&](Gui& gui) { Paint(gui, {2, 2, 20.0f + i, 30}, {}); });
  EXPECT_EQ(Created(), before);
}

TEST_F(KeptBoxes, AKeptBoxHangingOffTheWindowKeepsItsPlace) {
  // The same box once inside the window and once pushed 30 pixels past its
  // left edge: the part still shown is the same picture, shifted.
  const Rect inside{10, 8, 60, 40}, off{-20, 8, 60, 40};
  std::vector<Rgba8> whole, cut;
  for (int i = 0; i < 3; ++i) whole = paint.Draw([&](Gui& gui) { Paint(gui, inside, {}); }).pixels;
  for (int i = 0; i < 3; ++i) cut = paint.Draw([&](Gui& gui) { Paint(gui, off, {}); }).pixels;
  for (int y = 8; y < 48; ++y)
    for (int x = 0; x < 40; ++x) {
      const Rgba8 a = whole[y * 96 + x + 30], b = cut[y * 96 + x];
      ASSERT_EQ(a, b) << x << "," << y;
    }
}

}  // namespace
}  // namespace lomberhal::engine
