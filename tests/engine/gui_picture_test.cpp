// Textures turned about their rectangle's centre (the phone's frame lies on
// its side in landscape) and textures cropped to cover a rectangle with
// rounded corners (the phone's wallpaper), checked on the pixels of small
// offscreen frames, the first frame as every later one; and the phone's own
// pictures drawn both ways into screenshots to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/resources.h"
#include "engine_fixture.h"

namespace lomberhal::engine {
namespace {

using testing_support::PaintRun;
using testing_support::SameColor;

constexpr Rgba8 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

struct Probe {
  int x, y;
  Rgba8 colour;
};

class GuiPictures : public ::testing::Test {
 protected:
  GuiPictures() {
    // Given bottom row first: red and green on top, blue and white below.
    paint.Draw([&](Gui& gui) { quad = gui.CreateTexture(2, 2, std::vector<Rgba8>{kBlue, kWhite, kRed, kGreen}); });
  }
  std::uint64_t Created() { return paint.run.Engine().GetGui().TexturesCreated(); }
  // Draws three frames alike and checks every probe in each.
  void ExpectInEveryFrame(const std::function<void(Gui&)>& code, std::initializer_list<Probe> probes) {
    for (int frame = 0; frame < 3; ++frame) {
      const auto& f = paint.Draw(code);
      for (const Probe& p : probes)
        EXPECT_TRUE(SameColor(f.At(p.x, p.y), p.colour, 8))
            << "frame " << frame << " at " << p.x << "," << p.y << ": " << int(f.At(p.x, p.y).r) << " "
            << int(f.At(p.x, p.y).g) << " " << int(f.At(p.x, p.y).b);
    }
  }
  PaintRun paint{64, 48};
  Texture quad;
};

// An upright 16 × 32 rectangle centred on (28, 20): turned a quarter either
// way it covers x 12 to 43 and y 12 to 27.
TEST_F(GuiPictures, AQuarterTurnLeftPutsThePicturesTopOnTheLeft) {
  ExpectInEveryFrame([&](Gui& gui) { gui.DrawTextureRotated({20, 4, 16, 32}, quad, -90); },
                     {{15, 14, kGreen},
                      {15, 25, kRed},
                      {40, 14, kWhite},
                      {40, 25, kBlue},
                      {12, 12, kGreen},
                      {43, 27, kBlue},
                      {11, 20, kBlack},
                      {44, 20, kBlack},
                      {28, 11, kBlack},
                      {28, 28, kBlack},
                      {22, 6, kBlack}});  // inside the upright rectangle, outside the turned one
}

TEST_F(GuiPictures, TurnsRightAndHalfWayRoundAndWholeTurnsAreTheSame) {
  ExpectInEveryFrame([&](Gui& gui) { gui.DrawTextureRotated({20, 4, 16, 32}, quad, 90); },
                     {{15, 14, kBlue}, {15, 25, kWhite}, {40, 14, kRed}, {40, 25, kGreen}});
  ExpectInEveryFrame([&](Gui& gui) { gui.DrawTextureRotated({20, 4, 16, 32}, quad, 180); },
                     {{23, 8, kWhite}, {33, 8, kBlue}, {23, 32, kGreen}, {33, 32, kRed}, {15, 20, kBlack}});
  ExpectInEveryFrame([&](Gui& gui) { gui.DrawTextureRotated({20, 4, 16, 32}, quad, -450); },
                     {{15, 14, kGreen}, {40, 25, kBlue}});
  ExpectInEveryFrame([&](Gui& gui) { gui.DrawTextureRotated({20, 4, 16, 32}, quad, 360); },
                     {{23, 8, kRed}, {33, 32, kWhite}, {15, 20, kBlack}});
}

TEST_F(GuiPictures, ATurnedPictureFollowsTheTransformAndTheTint) {
  // Scaled by 2 from (4, 0): the rectangle is the same 16 × 32 pixels as above.
  ExpectInEveryFrame(
      [&](Gui& gui) {
        gui.SetTransform({{4, 0}, {2, 2}});
        gui.SetTint(Color::FromBytes(255, 255, 255, 128));
        gui.DrawTextureRotated({8, 2, 8, 16}, quad, -90);
      },
      {{15, 14, {0, 128, 0, 255}}, {40, 14, {128, 128, 128, 255}}, {11, 20, kBlack}});
}

TEST_F(GuiPictures, AnyOtherAngleTurnsTheResampledPictureDrawnOrKept) {
  // A diamond now, the same when drawn directly (the first frame) and once
  // kept (the second on): its grey middle is drawn, the square's corners are
  // not, and straight above the middle is where the top-left corner went.
  std::vector<Runtime::Capture> frames;
  for (int frame = 0; frame < 3; ++frame) {
    const auto& f = frames.emplace_back(paint.Draw([&](Gui& gui) { gui.DrawTextureRotated({12, 4, 40, 40}, quad, 45); }));
    EXPECT_TRUE(SameColor(f.At(32, 24), {128, 128, 128, 255}, 30)) << frame;
    EXPECT_TRUE(SameColor(f.At(14, 6), kBlack)) << frame;
    EXPECT_TRUE(SameColor(f.At(49, 41), kBlack)) << frame;
    EXPECT_TRUE(SameColor(f.At(32, 2), kRed, 60)) << frame;
    EXPECT_TRUE(SameColor(f.At(56, 24), kGreen, 60)) << frame;  // the top-right corner, turned
  }
  // Pixel for pixel, the kept picture is what the direct drawing was.
  int differences = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) differences += SameColor(frames[0].At(x, y), frames[2].At(x, y), 2) ? 0 : 1;
  EXPECT_EQ(differences, 0);
}

TEST_F(GuiPictures, ACoverCropFillsTheRectangleWithTheMiddleOfThePicture) {
  // 6 × 2 texels: green at both ends, red and blue in the middle two columns.
  Texture strip;
  paint.Draw([&](Gui& gui) {
    const std::vector<Rgba8> row{kGreen, kGreen, kRed, kBlue, kGreen, kGreen};
    std::vector<Rgba8> px(row);
    px.insert(px.end(), row.begin(), row.end());
    strip = gui.CreateTexture(6, 2, px);
  });
  // Square: only the middle two columns show, red on the left, blue on the right.
  for (int frame = 0; frame < 2; ++frame) {
    const auto& f = paint.Draw([&](Gui& gui) { gui.DrawTextureRounded({8, 8, 32, 32}, strip, 6); });
    EXPECT_TRUE(SameColor(f.At(12, 24), kRed, 8));
    EXPECT_TRUE(SameColor(f.At(36, 24), kBlue, 8));
    EXPECT_TRUE(SameColor(f.At(8, 8), kBlack));     // cut round
    EXPECT_TRUE(SameColor(f.At(39, 39), kBlack));   // cut round
    EXPECT_TRUE(SameColor(f.At(8, 24), kRed, 8));   // the straight edges are whole
    EXPECT_TRUE(SameColor(f.At(7, 24), kBlack));
    EXPECT_TRUE(SameColor(f.At(40, 24), kBlack));
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) ASSERT_LT(f.At(x, y).g, 40) << x << "," << y << ": the ends show";
  }
}

TEST_F(GuiPictures, RoundedCornersMatchARoundedFillOfTheSameRectangle) {
  Texture white;
  paint.Draw([&](Gui& gui) { white = gui.CreateTexture(3, 5, std::vector<Rgba8>(15, kWhite)); });
  struct Case {
    Rect r;
    float radius;
    GuiTransform transform;
  };
  const Case cases[] = {
      {{4, 4, 40, 30}, 9, {}},
      {{5.3f, 3.7f, 50, 20}, 40, {}},                  // capped at half the shorter side
      {{2, 1, 20, 14}, 3, {{1, 2}, {2.5f, 2.5f}}},     // radius in GUI units, scaled
  };
  for (const Case& c : cases) {
    const auto fill = paint.Draw([&](Gui& gui) {
      gui.SetTransform(c.transform);
      gui.DrawRounded(c.r, Color::FromBytes(255, 255, 255), c.radius);
    });
    const auto picture = paint.Draw([&](Gui& gui) {
      gui.SetTransform(c.transform);
      gui.DrawTextureRounded(c.r, white, c.radius);
    });
    int differences = 0;
    for (int y = 0; y < fill.height; ++y)
      for (int x = 0; x < fill.width; ++x) differences += SameColor(fill.At(x, y), picture.At(x, y), 2) ? 0 : 1;
    EXPECT_EQ(differences, 0) << c.r.x << "," << c.r.y << " radius " << c.radius;
  }
}

TEST_F(GuiPictures, ARoundedPictureBlendsItsAlphaAndTheTint) {
  Texture glass;
  paint.Draw([&](Gui& gui) { glass = gui.CreateTexture(2, 2, std::vector<Rgba8>(4, {255, 255, 255, 128})); });
  const auto& f = paint.Draw([&](Gui& gui) {
    gui.FillRect({0, 0, 64, 48}, Color::FromBytes(0, 0, 200));
    gui.SetTint(Color::FromBytes(255, 0, 0));
    gui.DrawTextureRounded({10, 10, 30, 20}, glass, 4);
  });
  EXPECT_TRUE(SameColor(f.At(25, 20), {128, 0, 100, 255}, 3));  // half red over blue
  EXPECT_TRUE(SameColor(f.At(10, 10), {0, 0, 200, 255}));        // the corner cut away
}

// An opaque rounded picture keeps its opaque rows unblended; faded it blends
// every row, and back at full strength it covers again, frame after frame.
TEST_F(GuiPictures, AnOpaqueRoundedPictureFadesAndComesBackWhole) {
  Texture red;
  paint.Draw([&](Gui& gui) { red = gui.CreateTexture(2, 2, std::vector<Rgba8>(4, kRed)); });
  for (int frame = 0; frame < 6; ++frame) {
    const float alpha = frame % 2 == 0 ? 1.0f : 0.5f;
    const auto& f = paint.Draw([&](Gui& gui) {
      gui.FillRect({0, 0, 64, 48}, Color::FromBytes(0, 0, 200));
      gui.SetTint({1, 1, 1, alpha});
      gui.DrawTextureRounded({10, 6, 40, 36}, red, 6);
    });
    const Rgba8 expected = alpha == 1.0f ? kRed : Rgba8{128, 0, 100, 255};
    for (const int y : {8, 24, 40})  // the rows of the corners and the opaque rows between
      EXPECT_TRUE(SameColor(f.At(30, y), expected, 3)) << "frame " << frame << " row " << y;
    EXPECT_TRUE(SameColor(f.At(10, 6), {0, 0, 200, 255})) << "frame " << frame;  // the corner cut away
  }
}

TEST_F(GuiPictures, SteadyFramesMakeNoTexture) {
  auto frame = [&](Gui& gui) {
    gui.DrawTextureRotated({20, 4, 16, 32}, quad, -90);
    gui.DrawTextureRounded({2, 2, 30, 20}, quad, 5);
    gui.DrawTextureRotated({40, 4, 16, 16}, quad, 30);
  };
  // Quarter turns and rounded pictures are kept at once, other angles from their second frame.
  const std::uint64_t before = Created();
  paint.Draw(frame);
  EXPECT_EQ(Created(), before + 2);
  paint.Draw(frame);
  EXPECT_EQ(Created(), before + 3);
  const std::uint64_t after = Created();
  for (int i = 0; i < 5; ++i) paint.Draw(frame);
  EXPECT_EQ(Created(), after);
  // An angle that changes every frame (a spinner) is never kept.
  for (int i = 0; i < 5; ++i) paint.Draw([&](Gui& gui) { gui.DrawTextureRotated({40, 4, 16, 16}, quad, 10.0f * i); });
  EXPECT_EQ(Created(), after);
  // A new size is a new picture; drawn no more, pictures are let go.
  paint.Draw([&](Gui& gui) { gui.DrawTextureRounded({2, 2, 31, 20}, quad, 5); });
  EXPECT_EQ(Created(), after + 1);
}

// A stretched picture (an icon at its size on the screen) and a flipped one
// (the speech tip pointing up) are kept at their drawn size from their
// second frame, and look as the first frame drew them straight; a picture
// drawn both plain and tinted is kept once for each, so that neither texture
// changes how SDL blends it.
TEST_F(GuiPictures, StretchedAndFlippedPicturesAreKeptAtTheirSizeAndLookTheSame) {
  Texture glyph;
  std::vector<Rgba8> texels(12 * 12);
  for (int i = 0; i < 144; ++i)
    texels[i] = {static_cast<std::uint8_t>(20 * (i % 12)), static_cast<std::uint8_t>(20 * (i / 12)), 90,
                 static_cast<std::uint8_t>(i % 5 == 0 ? 0 : 60 + i)};
  paint.Draw([&](Gui& gui) { glyph = gui.CreateTexture(12, 12, texels); });
  auto frame = [&](Gui& gui) {
    gui.FillRect({0, 0, 64, 48}, Color::FromBytes(30, 60, 90));
    gui.DrawTexture({3, 3, 29, 23}, glyph);
    gui.SetTint({0.6f, 1.0f, 0.8f, 0.7f});
    gui.DrawTexture({3, 3, 29, 23}, glyph);
    gui.DrawTextureUV({36, 5, 21, 37}, glyph, {0, 1, 1, -1});
    gui.SetTint({});
    gui.DrawTexture({-9, 30, 30, 30}, glyph);  // partly beyond the window's edge
  };
  // The picture cut at the window's edge shows what the same picture shows whole, one to one.
  const std::vector<Rgba8> whole = paint.Draw([&](Gui& gui) {
    gui.FillRect({0, 0, 64, 48}, Color::FromBytes(30, 60, 90));
    gui.DrawTexture({20, 10, 30, 30}, glyph);
  }).pixels;
  paint.Draw([](Gui&) {});  // a frame between: the first frame below draws straight
  const std::uint64_t before = Created();
  const std::vector<Rgba8> direct = paint.Draw(frame).pixels;
  EXPECT_EQ(Created(), before);
  paint.Draw(frame);
  EXPECT_EQ(Created(), before + 4);
  for (int i = 0; i < 3; ++i) {
    const auto& kept = paint.Draw(frame);
    ASSERT_EQ(kept.pixels.size(), direct.size());
    int differences = 0, cutDifferences = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        const Rgba8 shown = kept.At(x, y);
        if (x < 21 && y >= 30)
          cutDifferences += SameColor(shown, whole[static_cast<std::size_t>(y - 20) * 64 + x + 29], 1) ? 0 : 1;
        else
          differences += SameColor(shown, direct[static_cast<std::size_t>(y) * 64 + x], 1) ? 0 : 1;
      }
    EXPECT_EQ(differences, 0) << "frame " << i;
    EXPECT_EQ(cutDifferences, 0) << "frame " << i;
  }
  EXPECT_EQ(Created(), before + 4);
}

TEST_F(GuiPictures, NothingIsDrawnOutsideARepaintOrFromAnEmptyTexture) {
  Texture none;
  const auto& f = paint.Draw([&](Gui& gui) {
    gui.DrawTextureRotated({0, 0, 64, 48}, none, -90);
    gui.DrawTextureRounded({0, 0, 64, 48}, none, 4);
    gui.DrawTextureRotated({0, 0, 0, 48}, quad, -90);
    gui.DrawTextureRounded({0, 0, 64, -1}, quad, 4);
  });
  EXPECT_TRUE(SameColor(f.At(32, 24), kBlack));
  bool drewOutside = false;
  paint.painter->onEvent = [&](GuiEvent&) {
    Gui& gui = paint.run.Engine().GetGui();
    gui.DrawTextureRotated({0, 0, 64, 48}, quad, 90);
    gui.DrawTextureRounded({0, 0, 64, 48}, quad, 4);
    drewOutside = true;
  };
  paint.painter->paint = nullptr;
  paint.run.Click(5, 5);
  EXPECT_TRUE(drewOutside);
  EXPECT_TRUE(SameColor(paint.run.Pixel(32, 24), kBlack));
}

// The phone as the garage draws it, upright and on its side: a rounded
// screen, the wallpaper cropped into it, the frame over all. For the eye.
TEST(PhonePictures, FrameAndWallpaperUprightAndOnTheirSide) {
  HeadlessOptions options{720, 420};
  options.paths.assetsDir = LOMBERHAL_ASSETS_DIR;
  PaintRun paint(options);
  Resources& assets = paint.run.Engine().GetResources();
  const Texture& frame = assets.Picture("HandsetFrame");
  const Texture& wallpaper = assets.Picture("BackstageWallpaper");
  ASSERT_TRUE(frame && wallpaper);
  auto phone = [&](Gui& gui, const Rect& device, bool wide) {
    const float a = device.w * (wide ? 0.011f : 0.032f), b = device.h * (wide ? 0.032f : 0.011f);
    const Rect screen{device.x + a, device.y + b, device.w - 2 * a, device.h - 2 * b};
    const float r = std::min(device.w, device.h) * 0.135f;
    gui.DrawRounded(screen, Color::FromBytes(14, 30, 34), r);
    gui.SetTint({0.88f, 0.9f, 0.93f, 1});
    gui.DrawTextureRounded(screen, wallpaper, r);
    gui.SetTint({});
    if (wide)
      gui.DrawTextureRotated({device.x + (device.w - device.h) / 2, device.y + (device.h - device.w) / 2,
                              device.h, device.w},
                             frame, -90);
    else
      gui.DrawTexture(device, frame);
  };
  const auto& f = paint.Draw([&](Gui& gui) {
    gui.FillRect({0, 0, 720, 420}, Color::FromBytes(60, 70, 72));
    phone(gui, {20, 20, 171, 346}, false);
    phone(gui, {230, 60, 399 * 1.2f, 198 * 1.2f}, true);
  });
  const auto dir = std::filesystem::current_path() / "engine_screenshots";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(paint.run.Screenshot(dir / "phone-upright-and-wide.png"));
  // The wide phone's screen shows the wallpaper, its rounded corner the room behind.
  EXPECT_FALSE(SameColor(f.At(230 + 240, 60 + 119), {60, 70, 72, 255}, 10));
}

}  // namespace
}  // namespace lomberhal::engine
