// The pieces every phone app is built from, in the content column of a
// tall and a wide phone: captions and copy, the foot rows pushed down on the
// tall phone, a pair of buttons, the pager, and the save after a season
// operation that succeeded.
#include <gtest/gtest.h>

#include <array>

#include "phone_rig.h"

namespace lomberhal::testing {
namespace {

struct FootCase {
  bool wide;
  float y;
  float actionShift;  // ActionY(y) − py − y
  float pairShift;    // a pair's top − py − y
};
constexpr std::array<FootCase, 6> Feet{{
    {false, 120, 0, 86},
    {false, 299, 0, 86},
    {false, 300, 86, 86},
    {true, 120, 0, 0},
    {true, 299, 0, 0},
    {true, 319, -8, -8},
}};

TEST(AppPieces, FootRowsMoveWithThePhoneShape) {
  for (const FootCase& c : Feet) {
    PhoneRig rig(c.wide ? 1280 : 720, c.wide ? 800 : 1280);
    rig.StartInPlay();
    GarageHud& hud = rig.Hud();
    hud.OpenPhone();
    hud.Go(App::Bank);
    rig.Paint();  // lays out the content column
    ASSERT_EQ(hud.phoneWide, c.wide);
    EXPECT_EQ(hud.ActionY(c.y), hud.py + c.y + c.actionShift) << c.wide << " " << c.y;

    rig.drawing->ops.clear();
    hud.Act("Betalen", c.y, GarageHud::Act([] {}), true, true);
    const HudOp* act = rig.drawing->FindText("Betalen");
    ASSERT_NE(act, nullptr);
    const engine::Rect& face = hud.Targets().back().rect;
    EXPECT_EQ(face, (engine::Rect{hud.px, hud.py + c.y + c.actionShift, hud.pw, 38}));

    hud.Pair("Links", "Rechts", c.y, GarageHud::Act([] {}), GarageHud::Act([] {}), true, false);
    const engine::Rect& left = hud.Targets().back().rect;  // the right one is disabled
    EXPECT_EQ(left, (engine::Rect{hud.px, hud.py + c.y + c.pairShift, (hud.pw - 6) / 2, 38}));
    ASSERT_NE(rig.drawing->FindText("Rechts"), nullptr);
    EXPECT_EQ(rig.drawing->FindText("Rechts")->rect.x, hud.px + (hud.pw - 6) / 2 + 6 + 4);
  }
}

TEST(AppPieces, CaptionAndCopySitInTheColumn) {
  PhoneRig rig(720, 1280);
  rig.StartInPlay();
  GarageHud& hud = rig.Hud();
  hud.OpenPhone();
  hud.Go(App::Help);
  rig.Paint();
  rig.drawing->ops.clear();
  hud.Caption("HANDLEIDING", 68);
  hud.Copy("Lees je mail elke ochtend.", 143, 76);
  const HudOp* caption = rig.drawing->FindText("HANDLEIDING");
  const HudOp* copy = rig.drawing->FindText("Lees je mail elke ochtend.");
  ASSERT_NE(caption, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(caption->rect, (engine::Rect{31 + 3, 88 + 68, 280 - 6, 20}));
  EXPECT_EQ(caption->style.fontSize, 11);
  EXPECT_TRUE(caption->style.bold);
  EXPECT_EQ(copy->rect, (engine::Rect{31 + 5, 88 + 143, 280 - 10, 76}));
  EXPECT_EQ(copy->style.fontSize, 14);
  EXPECT_FALSE(copy->style.bold);
}

TEST(AppPieces, ThePagerStepsWithinItsPagesAndForgetsTheChosenSlot) {
  PhoneRig rig;  // wide
  rig.StartInPlay();
  GarageHud& hud = rig.Hud();
  hud.OpenPhone();
  hud.Go(App::Help);
  // Draws the pager alone after the phone and taps its buttons, given in canvas units.
  const auto drawPager = [&] {
    rig.Paint();
    rig.drawing->ops.clear();
    hud.Pager(3, 319);
  };
  drawPager();
  ASSERT_NE(rig.drawing->FindText("1 / 3"), nullptr);
  // On the first page only "next" can be tapped.
  const float top = hud.ActionY(319);
  EXPECT_EQ(hud.Targets().back().rect, (engine::Rect{hud.px + hud.pw - 48, top, 48, 36}));
  EXPECT_FALSE(hud.HasButton({hud.px + 24, top + 18}));
  hud.slotOffset = 45;
  hud.Targets().back().invoke();
  EXPECT_EQ(hud.page, 1);
  EXPECT_EQ(hud.slotOffset, 0);
  EXPECT_TRUE(hud.Targets().empty());
  drawPager();
  EXPECT_NE(rig.drawing->FindText("2 / 3"), nullptr);
  // In between, both ways.
  EXPECT_TRUE(hud.HasButton({hud.px + 24, top + 18}));
  EXPECT_TRUE(hud.HasButton({hud.px + hud.pw - 24, top + 18}));
  hud.page = 2;
  drawPager();
  EXPECT_NE(rig.drawing->FindText("3 / 3"), nullptr);
  // On the last page only "back" can be tapped.
  EXPECT_EQ(hud.Targets().back().rect, (engine::Rect{hud.px, top, 48, 36}));
  hud.Targets().back().invoke();
  EXPECT_EQ(hud.page, 1);
}

TEST(AppPieces, ChangeSavesOnlyWhatTheSeasonDid) {
  PhoneRig rig;
  GarageShift& g = rig.StartInPlay();
  GarageHud& hud = rig.Hud();
  const int before = g.SaveCount();
  EXPECT_FALSE(hud.Change(false));
  EXPECT_EQ(g.SaveCount(), before);
  EXPECT_TRUE(hud.Change(true));
  EXPECT_EQ(g.SaveCount(), before + 1);
}

}  // namespace
}  // namespace lomberhal::testing
