// All six glass finishes at the sizes the HUD uses, the twenty glyphs and the
// speech tip in one offscreen frame, written to garage_screenshots/ next to
// the test program to be looked at; a few of its pixels checked against the
// texels they come from.
#include <gtest/gtest.h>

#include <filesystem>

#include "garage/glass_fixture.h"

namespace lomberhal {
namespace {

using engine::Color;
using engine::Rgba8;
using engine::testing_support::SameColor;

constexpr Color kInk = Color::FromBytes(19, 41, 45);
constexpr Color kCream = Color::FromBytes(244, 250, 248);
constexpr Color kMint = Color::FromBytes(170, 229, 211);
constexpr Color kGold = Color::FromBytes(255, 209, 137);
constexpr Color kTitleBackground = Color::FromBytes(236, 232, 222);

// Where the checked pieces lie in the frame.
constexpr float kAmberX = 20, kAmberY = 20 + 2 * 70;   // the third row of finishes
constexpr float kCheckX = 20 + 7 * 56, kCheckY = 500;  // the eighth glyph on black

void DrawKit(engine::Gui& gui, GarageGlass& glass) {
  gui.FillRect({0, 0, 1000, 450}, kTitleBackground);
  gui.FillRect({0, 450, 1000, 40}, kInk);
  gui.FillRect({0, 490, 1000, 150}, Color{0, 0, 0, 1});
  for (int f = 0; f < kFinishCount; ++f) {
    const float y = 20.0f + 70.0f * f;
    const Finish finish = static_cast<Finish>(f);
    glass.Surface({20, y, 200, 60}, finish);        // a panel
    glass.Surface({240, y + 10, 140, 39}, finish);  // a button
    glass.Surface({400, y + 14, 120, 33}, finish);  // the notice banner
    glass.Surface({540, y + 20, 40, 20}, finish);
    glass.Surface({600, y + 28, 60, 3}, finish);  // a thin rule
    glass.Surface({680, y, 34, 34}, finish);      // a tab
  }
  // Glyphs: large in the HUD's colours over the light part, at button size
  // over the dark part, white 1:1 over black.
  const Color tints[] = {kInk, kMint, kGold};
  for (int g = 0; g < kGlyphCount; ++g) {
    const Glyph glyph = static_cast<Glyph>(g);
    const float x = 740.0f + (g % 4) * 38.0f, y = 20.0f + (g / 4) * 38.0f;
    glass.Icon(glyph, {x, y, 32, 32}, tints[g % 3]);
    glass.Icon(glyph, {20.0f + g * 40.0f, 462, 16, 16}, g % 2 ? kCream : kMint);
    glass.Icon(glyph, {20.0f + (g % 10) * 56.0f, 500.0f + (g / 10) * 64.0f, 48, 48}, Color{1, 1, 1, 1});
  }
  // The zone hint's bubble with its tip, pointing down and up.
  glass.Surface({740, 230, 150, 36}, Finish::Panel);
  glass.SpeechTip({801, 265, 28, 16}, false);
  glass.SpeechTip({801, 300, 28, 16}, true);
  glass.Surface({740, 315, 150, 36}, Finish::Panel);
}

TEST(GlassScreenshot, SixFinishesTwentyGlyphsAndTheTip) {
  testing::GlassRun run(1000, 640);
  run.Paint(DrawKit);
  const auto& frame = run.Paint(DrawKit);

  const std::filesystem::path dir = std::filesystem::current_path() / "garage_screenshots";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(run.paint.run.Screenshot(dir / "glass_kit.png"));

  // The amber panel's middle: one texel per unit, fully opaque there.
  const auto amber = glass::SurfacePixels(Finish::Amber, 24, 60);
  const Rgba8 texel = amber[30 * 56 + 28];  // row 30 from the bottom is screen row 29
  EXPECT_TRUE(SameColor(frame.At(static_cast<int>(kAmberX) + 100, static_cast<int>(kAmberY) + 29), texel, 3));
  // Beyond the rounded corner the background shows.
  EXPECT_TRUE(
      SameColor(frame.At(static_cast<int>(kAmberX), static_cast<int>(kAmberY)), {236, 232, 222, 255}, 3));

  // The check mark drawn 1:1 in white over black: texel alpha becomes grey.
  const auto check = glass::GlyphPixels(Glyph::Check);
  for (const int column : {30, 32, 33, 34}) {
    SCOPED_TRACE(column);
    const std::uint8_t a = check[26 * 48 + column].a;
    const Rgba8 seen = frame.At(static_cast<int>(kCheckX) + column, static_cast<int>(kCheckY) + 47 - 26);
    EXPECT_TRUE(SameColor(seen, {a, a, a, 255}, 4)) << int(seen.r) << " for alpha " << int(a);
  }

  // The tips: wide next to their bubble, a point away from it, each in its colour.
  EXPECT_TRUE(SameColor(frame.At(806, 267), {27, 49, 55, 255}, 4));     // pointing down, near the top
  EXPECT_TRUE(SameColor(frame.At(802, 280), {236, 232, 222, 255}, 4));  // beside its point
  EXPECT_TRUE(SameColor(frame.At(806, 313), {51, 81, 87, 255}, 4));     // pointing up, near the bottom
  EXPECT_TRUE(SameColor(frame.At(802, 300), {236, 232, 222, 255}, 4));
}

}  // namespace
}  // namespace lomberhal
