// Text on the pixels of offscreen frames, in DejaVu Sans with fixed hinting:
// the nine anchors, clipping, wrapping, Dutch signs, the scaled canvas, and
// that a steady frame renders no text again.
#include <gtest/gtest.h>

#include "engine/fonts.h"
#include "engine_fixture.h"

namespace lomberhal::engine {
namespace {

using testing_support::Box;
using testing_support::InkBox;
using testing_support::PaintRun;

constexpr Rgba8 kBlack{0, 0, 0, 255};

class GuiText : public ::testing::Test {
 protected:
  GuiText() : paint(200, 60) { font = paint.run.Engine().Fonts().Find("DejaVu Sans", 16); }
  Box DrawText(const Rect& r, std::string_view text, Anchor anchor, bool clip = false, bool wrap = false) {
    TextStyle style;
    style.font = font;
    style.fontSize = 16;
    style.anchor = anchor;
    style.clip = clip;
    style.wordWrap = wrap;
    style.color = Color::FromBytes(255, 255, 255);
    return InkBox(paint.Draw([&](Gui& gui) { gui.Label(r, text, style); }), kBlack);
  }
  PaintRun paint;
  const Font* font = nullptr;
};

TEST_F(GuiText, DejaVuIsInstalledWithABoldFace) {
  ASSERT_NE(font, nullptr);
  EXPECT_FALSE(font->boldPath.empty());
  EXPECT_NE(font->regularPath, font->boldPath);
}

// The ink box of "Kassa" in a 200 × 60 box under each anchor.
TEST_F(GuiText, AnchorsPlaceTheTextInTheBox) {
  ASSERT_NE(font, nullptr);
  struct Case {
    Anchor anchor;
    int horizontal;  // 0 left, 1 centre, 2 right
    int vertical;    // 0 top, 1 middle, 2 bottom
  };
  const Case cases[] = {{Anchor::UpperLeft, 0, 0},  {Anchor::UpperCenter, 1, 0},  {Anchor::UpperRight, 2, 0},
                        {Anchor::MiddleLeft, 0, 1}, {Anchor::MiddleCenter, 1, 1}, {Anchor::MiddleRight, 2, 1},
                        {Anchor::LowerLeft, 0, 2},  {Anchor::LowerCenter, 1, 2},  {Anchor::LowerRight, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    const Box b = DrawText({0, 0, 200, 60}, "Kassa", c.anchor);
    ASSERT_FALSE(b.Empty());
    const int cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
    switch (c.horizontal) {
      case 0:
        EXPECT_LE(b.x0, 3);
        break;
      case 1:
        EXPECT_NEAR(cx, 100, 3);
        break;
      default:
        EXPECT_GE(b.x1, 195);
    }
    switch (c.vertical) {
      case 0:
        EXPECT_LE(b.y0, 8);
        break;
      case 1:
        EXPECT_NEAR(cy, 30, 4);
        break;
      default:
        EXPECT_GE(b.y1, 52);
    }
    EXPECT_LT(b.x1 - b.x0, 60);  // one short line, not stretched
  }
}

TEST_F(GuiText, ClippingCutsWhatLiesOutsideTheBox) {
  const std::string_view longText = "Flightcase sluiting en nog veel meer tekst";
  const Box clipped = DrawText({50, 20, 40, 20}, longText, Anchor::MiddleLeft, true);
  ASSERT_FALSE(clipped.Empty());
  EXPECT_GE(clipped.x0, 50);
  EXPECT_LE(clipped.x1, 89);
  EXPECT_GE(clipped.y0, 20);
  EXPECT_LE(clipped.y1, 39);
  const Box free = DrawText({50, 20, 40, 20}, longText, Anchor::MiddleLeft, false);
  EXPECT_GT(free.x1, 120);
}

TEST_F(GuiText, WordWrapBreaksAtSpacesWithinTheWidth) {
  const Box one = DrawText({0, 0, 200, 60}, "Dag 3 · open", Anchor::UpperLeft, false, true);
  const Box wrapped = DrawText({0, 0, 60, 60}, "Dag 3 · open", Anchor::UpperLeft, false, true);
  ASSERT_FALSE(one.Empty());
  ASSERT_FALSE(wrapped.Empty());
  EXPECT_LE(wrapped.x1, 60);
  EXPECT_GT(wrapped.y1 - wrapped.y0, 2 * (one.y1 - one.y0));  // at least two lines
  // An explicit line break always breaks.
  const Box broken = DrawText({0, 0, 200, 60}, "Dag\nopen", Anchor::UpperLeft);
  EXPECT_GT(broken.y1 - broken.y0, 25);
}

TEST_F(GuiText, DutchSignsAndAccentsHaveGlyphs) {
  // Each sign alone must leave ink: a missing glyph would draw an empty box or nothing.
  for (const char* sign : {"€", "·", "×", "−", "–", "ë", "é"}) {
    SCOPED_TRACE(sign);
    const Box b = DrawText({0, 0, 200, 60}, sign, Anchor::MiddleCenter);
    ASSERT_FALSE(b.Empty());
    EXPECT_LT(b.x1 - b.x0, 20);
  }
  const Box line = DrawText({0, 0, 200, 60}, "€ 1.450 · × − – ë", Anchor::MiddleLeft);
  EXPECT_GT(line.x1 - line.x0, 80);
}

TEST_F(GuiText, AScaledCanvasRastersTheTextLarger) {
  TextStyle style;
  style.font = font;
  style.fontSize = 10;
  style.color = Color::FromBytes(255, 255, 255);
  auto width = [&](float scale) {
    const Box b = InkBox(paint.Draw([&](Gui& gui) {
      gui.SetTransform({{0, 0}, {scale, scale}});
      gui.Label({0, 0, 100, 20}, "Verhuur", style);
    }),
                         kBlack);
    return b.x1 - b.x0;
  };
  const int small = width(1), large = width(2);
  // Hinting rounds differently at each size: roughly twice, not exactly.
  EXPECT_GT(large, 1.8 * small);
  EXPECT_LT(large, 2.3 * small);
}

TEST_F(GuiText, ASteadyFrameRendersNoTextAgain) {
  TextStyle style;
  style.font = font;
  style.fontSize = 14;
  auto code = [&](Gui& gui) {
    for (int i = 0; i < 20; ++i) gui.Label({0, float(i * 3), 200, 20}, "Regel " + std::to_string(i), style);
  };
  paint.Draw(code);
  const auto created = paint.run.Engine().GetGui().TexturesCreated();
  const auto cached = paint.run.Engine().GetGui().CachedTextCount();
  for (int i = 0; i < 5; ++i) paint.Draw(code);
  EXPECT_EQ(paint.run.Engine().GetGui().TexturesCreated(), created);
  EXPECT_EQ(paint.run.Engine().GetGui().CachedTextCount(), cached);
  EXPECT_EQ(cached, 20u);
  // Texts no longer drawn are let go after a while.
  paint.Draw([](Gui&) {});
  paint.run.Frames(200);
  EXPECT_EQ(paint.run.Engine().GetGui().CachedTextCount(), 0u);
}

// A label is rendered in the colour it is first drawn in; drawn in another
// colour (a hover, a fade) it must show that colour, and going back and forth
// between the two renders nothing more.
TEST_F(GuiText, ALabelShowsEachColourItIsDrawnInAndSettles) {
  ASSERT_NE(font, nullptr);
  TextStyle style;
  style.font = font;
  style.fontSize = 40;
  style.bold = true;
  const Color gold = Color::FromBytes(255, 194, 74), teal = Color::FromBytes(40, 92, 85);
  // The pixel of the frame farthest from the black background: a glyph's solid core.
  auto core = [&](Color c) {
    style.color = c;
    const auto& f = paint.Draw([&](Gui& gui) { gui.Label({0, 0, 200, 60}, "IHI", style); });
    Rgba8 best = kBlack;
    for (const Rgba8 p : f.pixels)
      if (p.r + p.g + p.b > best.r + best.g + best.b) best = p;
    return best;
  };
  auto near = [](Rgba8 p, Rgba8 want) {
    return std::abs(p.r - want.r) <= 2 && std::abs(p.g - want.g) <= 2 && std::abs(p.b - want.b) <= 2;
  };
  Gui& gui = paint.run.Engine().GetGui();
  EXPECT_TRUE(near(core(gold), gold.ToBytes()));
  EXPECT_TRUE(near(core(teal), teal.ToBytes()));
  const auto created = gui.TexturesCreated();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(near(core(gold), gold.ToBytes()));
    EXPECT_TRUE(near(core(teal), teal.ToBytes()));
  }
  // Half faded, in either colour: half of the colour over the black.
  EXPECT_TRUE(near(core({gold.r, gold.g, gold.b, 0.5f}), {128, 97, 37, 255}));
  EXPECT_TRUE(near(core({teal.r, teal.g, teal.b, 0.5f}), {20, 46, 43, 255}));
  EXPECT_EQ(gui.TexturesCreated(), created);
}

TEST_F(GuiText, MeasureMatchesTheDrawnWidth) {
  TextStyle style;
  style.font = font;
  style.fontSize = 16;
  style.color = Color::FromBytes(255, 255, 255);
  const glm::vec2 size = paint.run.Engine().GetGui().MeasureText("Kassa", style);
  const Box b = DrawText({0, 0, 200, 60}, "Kassa", Anchor::UpperLeft);
  EXPECT_NEAR(size.x, b.x1 - b.x0 + 1, 3);
  EXPECT_GE(size.y, 16);
}

TEST(FontLookup, UnknownFamiliesFallBackToDejaVu) {
  FontLibrary fonts;
  EXPECT_EQ(fonts.Find("No Such Family 123", 24), nullptr);
  const Font* body = fonts.FirstAvailable({"No Such Family 123", "DejaVu Sans Mono"}, 18);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->family, "DejaVu Sans Mono");
  EXPECT_EQ(body->baseSize, 18);
  const Font* last = fonts.FirstAvailable({"No Such Family 123"}, 24);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->family, "DejaVu Sans");
  // Each font object is found once and kept.
  EXPECT_EQ(fonts.FirstAvailable({"DejaVu Sans"}, 24), last);
}

}  // namespace
}  // namespace lomberhal::engine
