// GUI drawing checked on the pixels of small offscreen frames: fills and the
// tint, the GUI transform, texture row order and UV parts, scale-to-fit,
// nine-slice borders, rounded corners, and that nothing draws outside a repaint.
#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>

#include "engine_fixture.h"

namespace lomberhal::engine {
namespace {

using testing_support::CountInRow;
using testing_support::PaintRun;
using testing_support::SameColor;

constexpr Rgba8 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class GuiDraw : public ::testing::Test {
 protected:
  PaintRun paint{64, 48};
};

TEST_F(GuiDraw, FillCoversExactlyItsRectangleAndRestoresTheTint) {
  Color tintAfter{};
  const auto& f = paint.Draw([&](Gui& gui) {
    gui.FillRect({10, 5, 20, 8}, Color::FromBytes(255, 0, 0));
    tintAfter = gui.Tint();
  });
  EXPECT_EQ(tintAfter, Color{});
  EXPECT_TRUE(SameColor(f.At(10, 5), kRed));
  EXPECT_TRUE(SameColor(f.At(29, 12), kRed));
  EXPECT_TRUE(SameColor(f.At(30, 12), kBlack));  // right edge is outside
  EXPECT_TRUE(SameColor(f.At(29, 13), kBlack));  // bottom edge is outside
  EXPECT_TRUE(SameColor(f.At(9, 5), kBlack));
  EXPECT_EQ(CountInRow(f, 8, kRed), 20);
}

TEST_F(GuiDraw, TintMultipliesTheColourAndItsAlphaBlends) {
  const auto& f = paint.Draw([](Gui& gui) {
    gui.FillRect({0, 0, 64, 48}, Color::FromBytes(200, 200, 200));
    gui.SetTint(Color::FromBytes(255, 128, 0));
    gui.FillRect({0, 0, 10, 10}, Color::FromBytes(200, 200, 200));  // 200 × (1, 0.5, 0)
    gui.SetTint({});
    gui.FillRect({20, 0, 10, 10}, Color::FromBytes(0, 0, 0, 128));  // half black over grey
  });
  EXPECT_TRUE(SameColor(f.At(5, 5), {200, 100, 0, 255}, 3));
  EXPECT_TRUE(SameColor(f.At(25, 5), {100, 100, 100, 255}, 3));
  EXPECT_TRUE(SameColor(f.At(40, 5), {200, 200, 200, 255}));
}

TEST_F(GuiDraw, TransformTranslatesThenScales) {
  const auto& f = paint.Draw([](Gui& gui) {
    gui.SetTransform({{8, 4}, {2, 3}});
    gui.FillRect({1, 1, 5, 2}, Color::FromBytes(0, 255, 0));  // pixels x 10..19, y 7..12
  });
  EXPECT_TRUE(SameColor(f.At(10, 7), kGreen));
  EXPECT_TRUE(SameColor(f.At(19, 12), kGreen));
  EXPECT_TRUE(SameColor(f.At(20, 12), kBlack));
  EXPECT_TRUE(SameColor(f.At(19, 13), kBlack));
  EXPECT_TRUE(SameColor(f.At(9, 7), kBlack));
}

TEST(GuiTransformMath, MatrixRoundTripAndApply) {
  const GuiTransform t{{96, 0}, {1.35f, 1.35f}};
  EXPECT_EQ(GuiTransform::FromMatrix(t.Matrix()), t);
  const glm::vec4 p = t.Matrix() * glm::vec4(100, 200, 0, 1);
  EXPECT_FLOAT_EQ(p.x, 96 + 135);
  EXPECT_FLOAT_EQ(p.y, 270);
  EXPECT_EQ(t.Apply(glm::vec2(100, 200)), glm::vec2(p.x, p.y));
}

// A 2 × 2 texture given bottom row first: red, green below; blue, white above.
class TextureRows : public GuiDraw {
 protected:
  Texture MakeQuad(Gui& gui) {
    const std::vector<Rgba8> px{kRed, kGreen, kBlue, {255, 255, 255, 255}};
    Texture t = gui.CreateTexture(2, 2, px);
    SDL_SetTextureScaleMode(t.Native(), SDL_ScaleModeNearest);  // crisp cells for the check
    return t;
  }
};

TEST_F(TextureRows, RowZeroIsTheBottomRow) {
  const auto& f = paint.Draw([&](Gui& gui) {
    Texture t = MakeQuad(gui);
    gui.DrawTexture({0, 0, 20, 20}, t);
  });
  EXPECT_TRUE(SameColor(f.At(4, 15), kRed));     // bottom left
  EXPECT_TRUE(SameColor(f.At(15, 15), kGreen));  // bottom right
  EXPECT_TRUE(SameColor(f.At(4, 4), kBlue));     // top left
  EXPECT_TRUE(SameColor(f.At(15, 4), {255, 255, 255, 255}));
}

TEST_F(TextureRows, UvPartsCountFromTheBottomAndNegativeSizesFlip) {
  const auto& f = paint.Draw([&](Gui& gui) {
    Texture t = MakeQuad(gui);
    gui.DrawTextureUV({0, 0, 10, 10}, t, {0.5f, 0, 0.5f, 0.5f});  // bottom-right cell only
    gui.DrawTextureUV({20, 0, 20, 20}, t, {0, 1, 1, -1});         // upside down
    gui.DrawTextureUV({44, 0, 20, 20}, t, {1, 0, -1, 1});         // mirrored
  });
  EXPECT_TRUE(SameColor(f.At(2, 2), kGreen));
  EXPECT_TRUE(SameColor(f.At(8, 8), kGreen));
  EXPECT_TRUE(SameColor(f.At(24, 4), kRed));  // red now top left
  EXPECT_TRUE(SameColor(f.At(24, 15), kBlue));
  EXPECT_TRUE(SameColor(f.At(48, 15), kGreen));  // green now bottom left
  EXPECT_TRUE(SameColor(f.At(59, 4), kBlue));
}

// Partly outside the window, a texture is cut, not squeezed into what shows.
TEST_F(TextureRows, ATextureHangingOffTheWindowKeepsItsPlace) {
  const auto& f = paint.Draw([&](Gui& gui) {
    Texture t = MakeQuad(gui);
    gui.DrawTexture({-10, -10, 20, 20}, t);                 // only its bottom-right cell shows
    gui.DrawTextureUV({54, 38, 20, 20}, t, {1, 0, -1, 1});  // mirrored; its top-left cell shows
  });
  EXPECT_TRUE(SameColor(f.At(0, 0), kGreen));
  EXPECT_TRUE(SameColor(f.At(9, 9), kGreen));
  EXPECT_TRUE(SameColor(f.At(10, 10), kBlack));
  EXPECT_TRUE(SameColor(f.At(55, 39), {255, 255, 255, 255}));
  EXPECT_TRUE(SameColor(f.At(63, 47), {255, 255, 255, 255}));
}

TEST_F(TextureRows, WrongPixelCountGivesAnEmptyTexture) {
  bool empty = false;
  paint.Draw([&](Gui& gui) {
    const std::vector<Rgba8> px(3);
    empty = !gui.CreateTexture(2, 2, px);
  });
  EXPECT_TRUE(empty);
}

TEST_F(GuiDraw, ScaleToFitKeepsTheAspectAndCentres) {
  const auto& f = paint.Draw([](Gui& gui) {
    const std::vector<Rgba8> px(4 * 2, kRed);  // 4 wide, 2 high
    Texture t = gui.CreateTexture(4, 2, px);
    gui.DrawTexture({0, 0, 40, 40}, t, ScaleMode::ScaleToFit);  // 40 × 20 at y 10..29
  });
  EXPECT_TRUE(SameColor(f.At(20, 9), kBlack));
  EXPECT_TRUE(SameColor(f.At(20, 11), kRed));
  EXPECT_TRUE(SameColor(f.At(20, 28), kRed));
  EXPECT_TRUE(SameColor(f.At(20, 30), kBlack));
  EXPECT_TRUE(SameColor(f.At(1, 20), kRed));
  EXPECT_TRUE(SameColor(f.At(38, 20), kRed));
}

// Columns: 2 red texels, 1 green, 3 blue. The borders keep their texel width
// (times the GUI scale); the green middle takes the rest.
TEST_F(GuiDraw, NineSliceBordersKeepTheirWidth) {
  struct Case {
    float scale;
    int red, green, blue;
  };
  for (const Case c : {Case{1, 2, 35, 3}, Case{2, 4, 30, 6}}) {
    const auto& f = paint.Draw([&](Gui& gui) {
      std::vector<Rgba8> px;
      for (int row = 0; row < 4; ++row)
        for (Rgba8 p : {kRed, kRed, kGreen, kBlue, kBlue, kBlue}) px.push_back(p);
      Texture t = gui.CreateTexture(6, 4, px);
      BoxStyle box{&t, 2, 3, 0, 0};
      gui.SetTransform({{0, 0}, {c.scale, c.scale}});
      gui.DrawBox({0, 0, 40 / c.scale, 10}, box);
    });
    SCOPED_TRACE(c.scale);
    EXPECT_EQ(CountInRow(f, 3, kRed), c.red);
    EXPECT_EQ(CountInRow(f, 3, kGreen), c.green);
    EXPECT_EQ(CountInRow(f, 3, kBlue), c.blue);
    EXPECT_TRUE(SameColor(f.At(0, 3), kRed));
    EXPECT_TRUE(SameColor(f.At(39, 3), kBlue));
  }
}

TEST_F(GuiDraw, NineSliceNarrowerThanItsBordersShrinksThem) {
  const auto& f = paint.Draw([&](Gui& gui) {
    std::vector<Rgba8> px;
    for (Rgba8 p : {kRed, kRed, kGreen, kBlue, kBlue, kBlue}) px.push_back(p);
    Texture t = gui.CreateTexture(6, 1, px);
    BoxStyle box{&t, 2, 3, 0, 0};
    gui.DrawBox({0, 0, 4, 5}, box);
  });
  EXPECT_EQ(CountInRow(f, 2, kGreen), 0);
  EXPECT_EQ(CountInRow(f, 2, kRed) + CountInRow(f, 2, kBlue), 4);
}

TEST_F(GuiDraw, RoundedCornersAreCutAndTheMiddleFilled) {
  const auto& f = paint.Draw([](Gui& gui) {
    gui.DrawRounded({4, 4, 40, 30}, Color::FromBytes(0, 0, 255), 8);
  });
  EXPECT_TRUE(SameColor(f.At(4, 4), kBlack));  // the corner is cut off
  EXPECT_TRUE(SameColor(f.At(43, 33), kBlack));
  EXPECT_TRUE(SameColor(f.At(24, 4), kBlue));  // the middle of the top edge is filled
  EXPECT_TRUE(SameColor(f.At(4, 19), kBlue));
  EXPECT_TRUE(SameColor(f.At(24, 19), kBlue));
  EXPECT_TRUE(SameColor(f.At(44, 19), kBlack));
  // A corner pixel on the arc is partly covered: anti-aliased.
  const Rgba8 edge = f.At(6, 6);
  EXPECT_GT(edge.b, 0);
}

TEST_F(GuiDraw, DrawingOutsideARepaintDoesNothing) {
  paint.painter->onEvent = [&](GuiEvent&) {
    paint.run.Engine().GetGui().FillRect({0, 0, 64, 48}, Color::FromBytes(255, 0, 0));
  };
  paint.painter->paint = [](Gui&) {};
  paint.run.Press(10, 10);
  EXPECT_TRUE(SameColor(paint.run.Pixel(10, 10), kBlack));
}

TEST_F(GuiDraw, MissingTexturesDrawNothing) {
  const auto& f = paint.Draw([](Gui& gui) {
    Texture none;
    gui.DrawTexture({0, 0, 64, 48}, none);
    gui.DrawBox({0, 0, 64, 48}, BoxStyle{});
  });
  EXPECT_TRUE(SameColor(f.At(30, 30), kBlack));
}

TEST(ColorText, HtmlColoursParseOrFail) {
  EXPECT_EQ(Color::FromHtml("102422"), Color::FromBytes(16, 36, 34));
  EXPECT_EQ(Color::FromHtml("#FFAB93"), Color::FromBytes(255, 171, 147));
  EXPECT_EQ(Color::FromHtml("ffffff80"), Color::FromBytes(255, 255, 255, 128));
  for (const char* bad : {"", "#", "12345", "1234567", "GG0000", "#12 456", "123456789"})
    EXPECT_FALSE(Color::FromHtml(bad).has_value()) << bad;
  EXPECT_EQ((Color{0.5f, 1.2f, -1.0f, 1.0f}.ToBytes()), (Rgba8{128, 255, 0, 255}));
}

}  // namespace
}  // namespace lomberhal::engine
