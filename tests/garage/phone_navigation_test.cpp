// The phone's navigation as a player moves through it: the launcher and Go,
// "Terug" from every depth, the home handle tapped and swiped, Escape on the
// phone, the close button and the beer-mat card, a new season that forgets
// where the phone was, and a damaged app value.
#include <gtest/gtest.h>

#include <array>

#include "engine/keys.h"
#include "office_builders.h"
#include "phone_rig.h"

namespace lomberhal::testing {
namespace {

struct LaunchCase {
  int index;
  App app;        // what opens
  int shortcut;   // the icon its title bar then shows
};
constexpr std::array<LaunchCase, 7> Launches{{
    {0, App::Mail, 0},
    {1, App::Calls, 1},
    {2, App::Rental, 2},
    {3, App::Bank, 3},
    {4, App::Help, 4},
    {5, App::Settings, 5},
    {7, App::Business, 7},
}};

TEST(PhoneLaunch, EachIconOpensItsAppFromTheStartAndItsTitleBarShowsTheIcon) {
  for (const LaunchCase& c : Launches) {
    PhoneRig rig;
    rig.StartInPlay();
    GarageHud& hud = rig.Hud();
    hud.OpenPhone();
    hud.page = 4;
    hud.opened = 9;
    hud.slotOffset = 120;
    hud.requestView = RequestView::Invoice;
    rig.Paint();
    hud.Launch(c.index);
    EXPECT_EQ(hud.app, c.app) << c.index;
    EXPECT_EQ(hud.page, 0);
    EXPECT_EQ(hud.opened, 0);
    EXPECT_EQ(hud.slotOffset, 0);
    EXPECT_EQ(hud.requestView, RequestView::Brief);
    EXPECT_TRUE(hud.Targets().empty()) << "the old screen's buttons are gone";
    EXPECT_EQ(hud.CurrentShortcut(), c.shortcut);
    rig.Paint();
    EXPECT_NE(rig.drawing->FindText(GarageHud::appTitles[static_cast<std::size_t>(c.app)]), nullptr);
  }
}

TEST(PhoneLaunch, TheSeasonIconShowsTheSeasonPanelAndLeavesThePhoneWhereItWas) {
  PhoneRig rig;
  GarageShift& g = rig.StartInPlay();
  GarageHud& hud = rig.Hud();
  hud.OpenPhone();
  hud.page = 2;
  hud.Launch(6);
  EXPECT_EQ(g.Panel, ShiftPanel::Season);
  EXPECT_EQ(hud.app, App::Home);
  EXPECT_EQ(hud.page, 2);
  hud.Launch(8);  // no such icon
  hud.Launch(-1);
  EXPECT_EQ(g.Panel, ShiftPanel::Season);
}

TEST(PhoneLaunch, RentalAppsShowTheVerhuurIconAndHomeNone) {
  GarageHud* hud = nullptr;
  PhoneRig rig;
  rig.StartInPlay();
  hud = &rig.Hud();
  for (App a : {App::Quotes, App::Planner, App::Invoices, App::License, App::Requests, App::Inventory}) {
    hud->Go(a);
    EXPECT_EQ(hud->CurrentShortcut(), 2) << static_cast<int>(a);
  }
  hud->Go(App::Home);
  EXPECT_EQ(hud->CurrentShortcut(), -1);
}

TEST(PhoneBack, StepsOutOneLevelAtATime) {
  PhoneRig rig;
  GarageShift& g = rig.StartInPlay();
  GarageHud& hud = rig.Hud();
  // A quote sheet opened from a mail: sheet, mail, mail list, home, street.
  // The mail is of today: a thread no list holds would close at the paint.
  AddRequest(g.State, 5);
  hud.OpenPhone();
  hud.Go(App::Mail);
  hud.opened = 5;
  hud.requestView = RequestView::Quote;
  hud.page = 1;
  rig.Paint();
  hud.PhoneBack();
  EXPECT_EQ(hud.requestView, RequestView::Brief);
  EXPECT_EQ(hud.opened, 5);
  EXPECT_TRUE(hud.Targets().empty());
  hud.PhoneBack();
  EXPECT_EQ(hud.opened, 0);
  EXPECT_EQ(hud.app, App::Mail);
  EXPECT_EQ(hud.page, 1) << "back on the list it came from";
  hud.PhoneBack();
  EXPECT_EQ(hud.app, App::Home);
  EXPECT_EQ(hud.page, 0);
  EXPECT_EQ(g.Panel, ShiftPanel::Phone);
  hud.PhoneBack();
  EXPECT_EQ(g.Panel, ShiftPanel::Street);

  // Inside the rental software one step returns to its menu.
  for (App a : {App::Quotes, App::Planner, App::Invoices, App::License, App::Requests, App::Inventory}) {
    hud.OpenPhone();
    hud.Go(a);
    hud.slotOffset = 45;
    hud.PhoneBack();
    EXPECT_EQ(hud.app, App::Rental) << static_cast<int>(a);
    EXPECT_EQ(hud.slotOffset, 0);
    hud.PhoneBack();
    EXPECT_EQ(hud.app, App::Home);
  }
}

TEST(PhoneBack, TheTerugButtonAndEscapeBothStepBack) {
  PhoneRig rig;  // wide: the content column starts at (245, 15), 508 wide
  GarageShift& g = rig.StartInPlay();
  GarageHud& hud = rig.Hud();
  // Escape on the street opens the phone on its home screen, from the start.
  hud.app = App::Bank;
  hud.page = 3;
  rig.PressKey(engine::Key::Escape);
  EXPECT_EQ(g.Panel, ShiftPanel::Phone);
  EXPECT_EQ(hud.app, App::Home);
  EXPECT_EQ(hud.page, 0);

  hud.Go(App::Quotes);
  rig.clock.Advance(0.4);
  rig.TapPhone({245 + 508 - 36, 15 + 22 + 17});  // "Terug"
  EXPECT_EQ(hud.app, App::Rental);
  rig.PressKey(engine::Key::Escape);
  EXPECT_EQ(hud.app, App::Home);
  EXPECT_EQ(g.Panel, ShiftPanel::Phone);
  rig.PressKey(engine::Key::Escape);
  EXPECT_EQ(g.Panel, ShiftPanel::Street);

  // Escape on any other panel goes back to the street.
  g.Show(ShiftPanel::Season);
  rig.PressKey(engine::Key::Escape);
  EXPECT_EQ(g.Panel, ShiftPanel::Street);

  // While the opening call rings, the key belongs to the call, not the phone.
  hud.OpenPhone();
  hud.Go(App::Mail);
  g.State.OpeningCallRinging = true;
  rig.PressKey(engine::Key::Escape);
  EXPECT_EQ(g.Panel, ShiftPanel::Phone);
  EXPECT_EQ(hud.app, App::Mail);
}

// The home handle sits at the bottom of the phone: 116 × 29 around the bar.
glm::vec2 HandleCentre(const GarageHud& hud) {
  const engine::Rect r = hud.homeHandle;
  return {r.x + r.w / 2, r.y + r.h / 2};
}

TEST(HomeHandle, ATapGoesHomeFromAnAppAndClosesThePhoneFromHome) {
  for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{720, 1280}}) {
    PhoneRig rig(width, height);
    GarageShift& g = rig.StartInPlay();
    GarageHud& hud = rig.Hud();
    hud.OpenPhone();
    hud.Go(App::Mail);
    hud.opened = 3;
    rig.Paint();
    EXPECT_TRUE(hud.IsHomeHandle(HandleCentre(hud)));
    rig.Click(HandleCentre(hud));
    EXPECT_EQ(hud.app, App::Home) << width;
    EXPECT_EQ(hud.opened, 0);
    EXPECT_EQ(g.Panel, ShiftPanel::Phone);
    rig.clock.Advance(0.4);
    rig.Paint();
    rig.Click(HandleCentre(hud));
    EXPECT_EQ(g.Panel, ShiftPanel::Street) << width;
    // Off the phone the handle is no handle.
    EXPECT_FALSE(hud.IsHomeHandle(HandleCentre(hud)));
  }
}

// A press on the handle, a drag of `by` canvas units, a release there.
void Swipe(PhoneRig& rig, glm::vec2 by) {
  const GarageHud& hud = rig.Hud();
  const glm::vec2 from = HandleCentre(hud);
  const glm::vec2 a = rig.Pixels(from), b = rig.Pixels(from + by * 0.5f), c = rig.Pixels(from + by);
  rig.input.MouseMoved(a);
  rig.input.MouseButtonChanged(engine::MouseButton::Left, true, a);
  rig.Frame();
  rig.input.MouseMoved(b);
  rig.Frame();
  rig.input.MouseMoved(c);
  rig.input.MouseButtonChanged(engine::MouseButton::Left, false, c);
  rig.Frame();
}

TEST(HomeHandle, AnUpwardSwipeGoesHomeOrClosesAndASidewaysOneDoesNothing) {
  PhoneRig rig(720, 1280);
  GarageShift& g = rig.StartInPlay();
  GarageHud& hud = rig.Hud();
  hud.OpenPhone();
  hud.Go(App::Bank);
  rig.Paint();
  Swipe(rig, {10, -60});
  EXPECT_EQ(hud.app, App::Home);
  rig.clock.Advance(0.4);
  rig.Paint();
  Swipe(rig, {50, -20});  // more sideways than up
  EXPECT_EQ(g.Panel, ShiftPanel::Phone);
  rig.Paint();
  Swipe(rig, {0, -25});  // not far enough
  EXPECT_EQ(g.Panel, ShiftPanel::Phone);
  rig.Paint();
  Swipe(rig, {0, -40});
  EXPECT_EQ(g.Panel, ShiftPanel::Street);
}

TEST(PhoneHome, TheCloseButtonLeavesAndTheBeerMatCardOpensTheCoaster) {
  PhoneRig rig;  // wide: close at (733, 42), the card at (61, 171), 228 × 51
  GarageShift& g = rig.StartInPlay();
  GarageHud& hud = rig.Hud();
  hud.OpenPhone();
  rig.TapPhone({733 + 15, 42 + 15});
  EXPECT_EQ(g.Panel, ShiftPanel::Street);
  hud.OpenPhone();
  hud.coasterPage = 2;
  rig.TapPhone({61 + 100, 171 + 25});
  EXPECT_EQ(g.Panel, ShiftPanel::Coaster);
  EXPECT_EQ(hud.coasterPage, 0);
}

TEST(PhoneReset, ANewSeasonForgetsWhereThePhoneWas) {
  PhoneRig rig;
  GarageShift& g = rig.StartInPlay();
  GarageHud& hud = rig.Hud();
  hud.OpenRequests(true);
  hud.opened = 5;
  hud.page = 2;
  hud.slotOffset = 60;
  hud.requestView = RequestView::Quote;
  hud.coasterPage = 3;
  g.Restart();
  EXPECT_EQ(hud.app, App::Home);
  EXPECT_EQ(hud.opened, 0);
  EXPECT_EQ(hud.page, 0);
  EXPECT_EQ(hud.slotOffset, 0);
  EXPECT_EQ(hud.requestView, RequestView::Brief);
  EXPECT_EQ(hud.coasterPage, 0);
  EXPECT_TRUE(hud.pickupRequests) << "the requests app keeps its tab";
  EXPECT_EQ(g.Panel, ShiftPanel::Street);
}

TEST(PhoneReset, TheWaysIntoThePhoneStartWhereTheySay) {
  PhoneRig rig;
  GarageShift& g = rig.StartInPlay();
  GarageHud& hud = rig.Hud();
  const auto leftOpen = [&hud] {
    hud.opened = 7;
    hud.page = 1;
    hud.slotOffset = 30;
    hud.requestView = RequestView::Invoice;
  };
  const auto startsOver = [&hud] {
    return hud.opened == 0 && hud.page == 0 && hud.slotOffset == 0 && hud.requestView == RequestView::Brief;
  };
  leftOpen();
  hud.OpenPhone();
  EXPECT_EQ(hud.app, App::Home);
  EXPECT_TRUE(startsOver());
  leftOpen();
  hud.OpenRequests(false);
  EXPECT_EQ(hud.app, App::Requests);
  EXPECT_FALSE(hud.pickupRequests);
  EXPECT_TRUE(startsOver());
  leftOpen();
  hud.OpenInventory();
  EXPECT_EQ(hud.app, App::Inventory);
  EXPECT_TRUE(startsOver());
  leftOpen();
  hud.Go(App::Planner);
  EXPECT_EQ(hud.app, App::Planner);
  EXPECT_TRUE(startsOver());
  EXPECT_EQ(g.Panel, ShiftPanel::Phone);
}

TEST(PhoneReset, ADamagedAppValueShowsTheHomeScreen) {
  PhoneRig rig;
  rig.StartInPlay();
  GarageHud& hud = rig.Hud();
  hud.OpenPhone();
  for (std::int32_t bad : {14, 99, -1}) {
    hud.app = static_cast<App>(bad);
    EXPECT_EQ(hud.CurrentShortcut(), -1);
    rig.Paint();
    EXPECT_EQ(hud.app, App::Home) << bad;
    EXPECT_NE(rig.drawing->FindText("LOMB"), nullptr);
  }
}

}  // namespace
}  // namespace lomberhal::testing
