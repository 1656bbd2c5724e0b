// The glass kit's caches: one texture per finish, radius and rounded height,
// one per glyph whatever its tint, one speech tip, none in a steady frame,
// and Dispose destroying each of them once, in the order they were made.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "garage/glass_fixture.h"

namespace lomberhal {
namespace {

using engine::Color;
using engine::Rect;
using testing::CountingMaker;

// Checks the caches by counting: drawing calls go to a glass whose texture maker records each
// texture's id and size as it is made and its id as it is destroyed, and the tests compare those
// records with what the calls should have needed. Each test gets a fresh fixture, so the records
// start empty. Most tests call the glass directly, without painting a frame, since the records
// alone show a hit or a miss. The last three use a real window or plain geometry instead.
class GlassCache : public ::testing::Test {
 protected:
  // Must stay the first member: the two references below are bound to parts of it, and members are
  // initialised in the order they are declared.
  testing::GlassRun run;
  GarageGlass& glass = run.glass;
  CountingMaker& maker = run.maker;
};

TEST_F(GlassCache, HeightsThatRoundAlikeShareOneSurfaceTexture) {
  // 20 units wide: the radius is 9 whatever the height.
  glass.Surface({10, 10, 20, 30.4f}, Finish::Panel);
  // 29.6 rounds up to 30 and 30.4 down to 30, and the position plays no part, so this call finds
  // the first texture.
  glass.Surface({40, 90, 20, 29.6f}, Finish::Panel);
  EXPECT_EQ(maker.made.size(), 1u);
  glass.Surface({10, 10, 20, 30.5f}, Finish::Panel);  // rounds to 30 as well
  EXPECT_EQ(maker.made.size(), 1u);
  glass.Surface({10, 10, 20, 31.5f}, Finish::Panel);  // rounds to 32
  EXPECT_EQ(maker.made.size(), 2u);
  EXPECT_EQ(glass.SurfaceCount(), 2u);
  // A key is finish + 8 * radius + 256 * height, so with Panel as 0 these are 72 + 7680 = 7752 and
  // 72 + 8192 = 8264.
  ASSERT_NE(glass.SurfaceStyle(glass::SurfaceKey(Finish::Panel, 9, 30)), nullptr);
  ASSERT_NE(glass.SurfaceStyle(glass::SurfaceKey(Finish::Panel, 9, 32)), nullptr);
  // The width follows from the radius alone: two corners of 9 and 8 texels between them make 26.
  EXPECT_EQ(maker.sizes[0], (CountingMaker::Size{26, 30}));
  EXPECT_EQ(maker.sizes[1], (CountingMaker::Size{26, 32}));
  // Another radius at the same height is another texture.
  glass.Surface({10, 10, 120, 30.4f}, Finish::Panel);
  EXPECT_EQ(maker.made.size(), 3u);
}

TEST_F(GlassCache, EachFinishRadiusAndHeightHasItsOwnTexture) {
  glass.Surface({0, 0, 200, 60}, Finish::Amber);
  glass.Surface({0, 0, 900, 60}, Finish::Amber);  // wider: the same texture stretches
  glass.Surface({0, 0, 200, 60}, Finish::Mint);   // another finish
  // The shorter side is now 40, which gives radius 19 and so a width of 2 * 19 + 8 = 46.
  glass.Surface({0, 0, 40, 60}, Finish::Amber);   // another radius
  // Half of 3 less one falls below 1, so the radius is held at 1 and the texture is 10 wide.
  glass.Surface({0, 0, 10, 3}, Finish::Amber);
  ASSERT_EQ(maker.sizes.size(), 4u);
  EXPECT_EQ(maker.sizes[0], (CountingMaker::Size{56, 60}));
  // Mint's texture is as large as Amber's but separate, because the finish is part of the key.
  EXPECT_EQ(maker.sizes[1], (CountingMaker::Size{56, 60}));
  EXPECT_EQ(maker.sizes[2], (CountingMaker::Size{46, 60}));
  EXPECT_EQ(maker.sizes[3], (CountingMaker::Size{10, 3}));

  // The corners keep their width; only the middle stretches.
  const engine::BoxStyle* style = glass.SurfaceStyle(glass::SurfaceKey(Finish::Amber, 24, 60));
  ASSERT_NE(style, nullptr);
  // Borders of 24 on both sides leave 8 of the 56 texels to stretch. Top and bottom need no
  // border, as each rounded height has a texture of its own.
  EXPECT_EQ(style->left, 24);
  EXPECT_EQ(style->right, 24);
  EXPECT_EQ(style->top, 0);
  EXPECT_EQ(style->bottom, 0);
  ASSERT_NE(style->background, nullptr);
  EXPECT_EQ(style->background->Width(), 56);
  EXPECT_EQ(style->background->Height(), 60);
}

TEST_F(GlassCache, AGlyphIsBuiltOnceAndReusedWithAnyTint) {
  glass.Icon(Glyph::Wallet, {0, 0, 16, 16}, Color::FromBytes(170, 229, 211));
  ASSERT_EQ(maker.sizes.size(), 1u);
  EXPECT_EQ(maker.sizes[0], (CountingMaker::Size{48, 48}));
  // Kept to compare addresses later: the same pointer after more draws means the cached entry was
  // neither replaced nor moved.
  const engine::Texture* wallet = glass.SymbolTexture(Glyph::Wallet);
  glass.Icon(Glyph::Wallet, {30, 0, 19, 19}, Color::FromBytes(19, 41, 45));
  glass.Icon(Glyph::Wallet, {60, 0, 48, 48}, Color{1, 1, 1, 0.5f});
  EXPECT_EQ(maker.made.size(), 1u);
  EXPECT_EQ(glass.SymbolTexture(Glyph::Wallet), wallet);

  // Wallet comes round again here and is already cached, so the total is exactly the number of
  // glyphs, not one more.
  for (int g = 0; g < kGlyphCount; ++g) glass.Icon(static_cast<Glyph>(g), {0, 0, 24, 24}, Color{});
  for (int g = 0; g < kGlyphCount; ++g) glass.Icon(static_cast<Glyph>(g), {0, 0, 12, 12}, Color{0, 0, 0, 1});
  EXPECT_EQ(maker.made.size(), static_cast<std::size_t>(kGlyphCount));
  EXPECT_TRUE(std::all_of(maker.sizes.begin(), maker.sizes.end(), [](const CountingMaker::Size& s) {
    return s == CountingMaker::Size{48, 48};
  }));
}

TEST_F(GlassCache, ValuesOutsideTheTablesDrawNothing) {
  // 6 and 20 are the first values past the last finish and the last glyph; the negative ones test
  // the lower end.
  glass.Surface({0, 0, 50, 50}, static_cast<Finish>(6));
  glass.Surface({0, 0, 50, 50}, static_cast<Finish>(-1));
  glass.Icon(static_cast<Glyph>(20), {0, 0, 16, 16}, Color{});
  glass.Icon(static_cast<Glyph>(-3), {0, 0, 16, 16}, Color{});
  EXPECT_TRUE(maker.made.empty());
  EXPECT_EQ(glass.SymbolTexture(static_cast<Glyph>(20)), nullptr);
}

TEST_F(GlassCache, ASteadyFrameCreatesNoTexture) {
  // The six surfaces differ only in finish, and both tips share one texture whichever way they
  // point, so a frame needs 6 + 20 + 1 = 27.
  const auto frame = [](engine::Gui&, GarageGlass& g) {
    for (int f = 0; f < kFinishCount; ++f) g.Surface({10, 10.0f + 30 * f, 140, 26}, static_cast<Finish>(f));
    for (int k = 0; k < kGlyphCount; ++k) g.Icon(static_cast<Glyph>(k), {160, 10, 16, 16}, Color{});
    g.SpeechTip({200, 100, 28, 16}, false);
    g.SpeechTip({200, 130, 28, 16}, true);
  };
  run.Paint(frame);
  const std::size_t first = maker.made.size();
  EXPECT_EQ(first, static_cast<std::size_t>(kFinishCount + kGlyphCount + 1));
  // The engine keeps the boxes drawn in two frames running as whole pictures.
  run.Paint(frame);
  // Read only after the second paint, because that is when the engine may still add pictures of
  // its own; from here on its count must stand still.
  const std::uint64_t guiTextures = run.Gui().TexturesCreated();
  for (int i = 0; i < 3; ++i) run.Paint(frame);
  EXPECT_EQ(maker.made.size(), first);
  EXPECT_EQ(run.Gui().TexturesCreated(), guiTextures);
}

TEST_F(GlassCache, DisposeDestroysEveryTextureOnceInTheOrderMade) {
  glass.Icon(Glyph::Star, {0, 0, 16, 16}, Color{});
  glass.Surface({0, 0, 200, 60}, Finish::Panel);
  glass.SpeechTip({0, 0, 28, 16}, true);
  glass.SpeechTip({0, 0, 28, 16}, false);
  glass.Surface({0, 0, 200, 61}, Finish::Panel);
  glass.Icon(Glyph::Star, {0, 0, 16, 16}, Color{0.5f, 0.5f, 0.5f, 1});
  glass.Icon(Glyph::Bank, {0, 0, 16, 16}, Color{});
  ASSERT_EQ(maker.made.size(), 5u);  // star, panel 60, tip, panel 61, bank
  // Distinct ids are what let the list comparison below prove that each texture is destroyed once.
  EXPECT_EQ(std::set<std::uint64_t>(maker.made.begin(), maker.made.end()).size(), 5u);
  EXPECT_EQ(maker.sizes[2], (CountingMaker::Size{28, 16}));
  EXPECT_EQ(glass.Owned().size(), 5u);

  glass.Dispose();
  // Comparing whole lists checks the number, the identity and the order together.
  EXPECT_EQ(maker.destroyed, maker.made);
  EXPECT_TRUE(glass.Owned().empty());
  EXPECT_EQ(glass.SymbolTexture(Glyph::Star), nullptr);
  EXPECT_EQ(glass.SurfaceCount(), 0u);

  // Nothing is destroyed twice, neither by a second Dispose nor by the glass going.
  glass.Dispose();
  EXPECT_EQ(maker.destroyed.size(), 5u);
}

TEST_F(GlassCache, GoingWithoutDisposeStillDestroysEachTextureOnce) {
  {
    // Lives in its own block so that its destructor has run before the records are read. The
    // fixture's glass draws nothing here, so they hold only this one's textures.
    GarageGlass local(run.Gui(), maker);
    local.Icon(Glyph::Sun, {0, 0, 16, 16}, Color{});
    local.SpeechTip({0, 0, 28, 16}, false);
  }
  EXPECT_EQ(maker.made.size(), 2u);
  EXPECT_EQ(maker.destroyed, maker.made);
}

TEST(GlassOnTheWindow, MakesAndDisposesItsTexturesOnTheGui) {
  engine::testing_support::PaintRun paint(40, 40);
  // No maker is passed, so the textures are made on the Gui itself. Declared after the window, the
  // glass is also destroyed before it.
  GarageGlass glass(paint.run.Engine().GetGui());
  glass.Surface({0, 0, 30, 20}, Finish::Control);
  glass.Icon(Glyph::Mail, {0, 0, 16, 16}, Color{});
  glass.SpeechTip({0, 0, 28, 16}, false);
  // Stops the test here if the count is wrong; with an empty list the loop below would pass
  // without checking anything.
  ASSERT_EQ(glass.Owned().size(), 3u);
  for (const engine::Texture& t : glass.Owned()) EXPECT_TRUE(t);
  glass.Dispose();
  EXPECT_TRUE(glass.Owned().empty());
}

TEST(GlassTexture, UploadsBottomRowFirst) {
  engine::testing_support::PaintRun paint(40, 40);
  engine::Gui& gui = paint.run.Engine().GetGui();
  // Two rows: the bottom one red, the top one blue.
  const engine::Rgba8 pixels[] = {{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}};
  const engine::Texture t = GarageGlass::Texture(gui, 2, 2, pixels);
  ASSERT_TRUE(t);
  EXPECT_EQ(t.Width(), 2);
  EXPECT_EQ(t.Height(), 2);
  const auto& frame = paint.Draw([&](engine::Gui& g) {
    // With black underneath, a texture that was not drawn would fail both colour checks.
    g.FillRect({0, 0, 40, 40}, Color{0, 0, 0, 1});
    g.DrawTexture({0, 0, 40, 40}, t);
  });
  // Screen rows count from the top, so row 2 shows the last pixel row, blue, and row 37 the first,
  // red. Both lie far from the middle, where the two colours meet.
  EXPECT_TRUE(engine::testing_support::SameColor(frame.At(20, 2), {0, 0, 255, 255}, 8));
  EXPECT_TRUE(engine::testing_support::SameColor(frame.At(20, 37), {255, 0, 0, 255}, 8));
  // A pixel count that does not fit the size makes no texture.
  EXPECT_FALSE(GarageGlass::Texture(gui, 3, 2, pixels));
}

TEST(GlassSegment, IsTheKitsDistanceToASegment) {
  EXPECT_FLOAT_EQ(GarageGlass::Segment({5, 3}, {0, 0}, {10, 0}), 3.0f);
  // Both ends coincide, so there is no direction to project onto; the result is the plain distance
  // to that point, 5 for a 3-4-5 triangle.
  EXPECT_FLOAT_EQ(GarageGlass::Segment({0, 0}, {3, 4}, {3, 4}), 5.0f);
}

}  // namespace
}  // namespace lomberhal
