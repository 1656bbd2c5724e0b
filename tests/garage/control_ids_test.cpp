// Every tap target of the overlay carries a name, and a tap in the middle of
// the target found by its name does what the control is for, upright and on
// its side: tools and tests find buttons by name, never by a layout number.
#include <gtest/gtest.h>

#include <array>

#include "garage/hud/control_id.h"
#include "phone_rig.h"

namespace lomberhal::testing {
namespace {

glm::vec2 Middle(const engine::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Every target of the last paint has a name.
void ExpectAllNamed(const GarageHud& hud, const char* where) {
  ASSERT_FALSE(hud.Targets().empty()) << where;
  for (const GarageHud::Target& t : hud.Targets())
    EXPECT_NE(t.id.kind, Control::None) << where << ": a target at " << t.rect.x << ", " << t.rect.y;
}

// Taps the control of that name as the last paint drew it; false when none shows.
bool TapControl(PhoneRig& rig, ControlId id) {
  rig.Paint();
  const GarageHud::Target* t = rig.Hud().FindControl(id);
  if (t == nullptr) return false;
  rig.Click(Middle(t->rect));
  rig.clock.Advance(0.4);
  return true;
}

TEST(ControlIds, LabelKeysAreTheLabelsOwnAndTellLabelsApart) {
  EXPECT_EQ(Labelled("Terug"), Labelled("Terug"));
  EXPECT_NE(Labelled("Terug"), Labelled("Terug "));
  EXPECT_NE(Labelled("Opnemen"), Labelled("Later"));
  // FNV-1a's offset basis for the empty label, its first step for "a".
  EXPECT_EQ(LabelKey(""), 2166136261u);
  EXPECT_EQ(LabelKey("a"), 0xe40c292cu);
  EXPECT_NE(Numbered(Control::Row, 318), Numbered(Control::PairLeft, 318));
  EXPECT_NE(Numbered(Control::Row, 318), Numbered(Control::Row, 319));
}

TEST(ControlIds, EveryTargetOnTheStreetThePhoneAndAnAppHasAName) {
  for (const bool upright : {false, true}) {
    PhoneRig rig(upright ? 720 : 1280, upright ? 1280 : 800);
    GarageShift& g = rig.StartInPlay();
    AddRequest(g.State, 1, 3);
    const char* orientation = upright ? "upright" : "on its side";
    rig.Paint();
    ExpectAllNamed(rig.Hud(), orientation);
    EXPECT_NE(rig.Hud().FindControl(Named(Control::PhoneKey)), nullptr) << orientation;
    rig.Hud().OpenPhone();
    rig.Paint();
    ExpectAllNamed(rig.Hud(), orientation);
    rig.Hud().Go(App::Mail);
    rig.Paint();
    ExpectAllNamed(rig.Hud(), orientation);
    EXPECT_NE(rig.Hud().FindControl(Numbered(Control::ListRow, 0)), nullptr) << orientation;
    EXPECT_EQ(rig.Hud().FindControl(Numbered(Control::ListRow, 1)), nullptr) << orientation;
  }
}

TEST(ControlIds, TappingAControlFoundByItsNameDoesWhatItIsFor) {
  for (const bool upright : {false, true}) {
    PhoneRig rig(upright ? 720 : 1280, upright ? 1280 : 800);
    GarageShift& g = rig.StartInPlay();
    g.State.Income = 2000;  // credit at the bank
    GarageHud& hud = rig.Hud();
    const char* orientation = upright ? "upright" : "on its side";
    ASSERT_TRUE(TapControl(rig, Named(Control::PhoneKey))) << orientation;
    EXPECT_EQ(g.Panel, ShiftPanel::Phone) << orientation;
    EXPECT_EQ(hud.app, App::Home) << orientation;
    // The launcher's icons by their index, as Launch counts them.
    constexpr std::array<App, 4> dock{App::Mail, App::Calls, App::Rental, App::Bank};
    for (int i = 0; i < static_cast<int>(dock.size()); ++i) {
      ASSERT_TRUE(TapControl(rig, Numbered(Control::Launcher, i))) << orientation << " icon " << i;
      EXPECT_EQ(hud.app, dock[static_cast<std::size_t>(i)]) << orientation << " icon " << i;
      ASSERT_TRUE(TapControl(rig, Named(Control::AppBack))) << orientation << " icon " << i;
      EXPECT_EQ(hud.app, App::Home) << orientation << " icon " << i;
    }
    // The bank's pair of borrowing buttons at its row, by side.
    ASSERT_TRUE(TapControl(rig, Numbered(Control::Launcher, 3))) << orientation;
    const std::int32_t loan = g.State.Loan;
    ASSERT_TRUE(TapControl(rig, Numbered(Control::PairLeft, 269))) << orientation;
    EXPECT_GT(g.State.Loan, loan) << orientation;
    ASSERT_TRUE(TapControl(rig, Named(Control::AppBack))) << orientation;
    ASSERT_TRUE(TapControl(rig, Named(Control::HomeClose))) << orientation;
    EXPECT_EQ(g.Panel, ShiftPanel::Street) << orientation;
    // A control that is not drawn is not found.
    rig.Paint();
    EXPECT_EQ(hud.FindControl(Named(Control::HomeClose)), nullptr) << orientation;
  }
}

TEST(ControlIds, ANameStaysWhileTheLayoutMovesTheButton) {
  PhoneRig rig;
  rig.StartInPlay();
  rig.Hud().OpenPhone();
  rig.Paint();
  const GarageHud::Target* wide = rig.Hud().FindControl(Named(Control::HomeHandle));
  ASSERT_NE(wide, nullptr);
  const engine::Rect before = wide->rect;
  rig.Resize(720, 1280);
  rig.Paint();
  const GarageHud::Target* tall = rig.Hud().FindControl(Named(Control::HomeHandle));
  ASSERT_NE(tall, nullptr);
  EXPECT_FALSE(tall->rect.x == before.x && tall->rect.y == before.y && tall->rect.w == before.w);
}

}  // namespace
}  // namespace lomberhal::testing
