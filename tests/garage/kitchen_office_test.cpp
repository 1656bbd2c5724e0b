// The house's two tables: lunch at the kitchen table between 12:30 and
// 13:00, once a day and empty-handed, with the staff around it; and the desk,
// which opens the phone's mail and rental software and pushes the garage's
// back wall out when the plan's terms are met. Each against the season's own
// result of the same step.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "house_labels.h"
#include "office_builders.h"

namespace lomberhal::testing {
namespace {

struct HouseRig {
  ShiftRig rig;
  GarageShift* g = nullptr;
  explicit HouseRig(ShiftPanel panel) {
    g = &rig.Start();
    rig.EnterPlay();
    // The prepared season replaces the one the game started with, so it has to be put in after
    // Start and EnterPlay.
    g->State = OfficeSeason(2);
    g->Save();
    g->Show(panel);
  }
  Season& S() { return g->State; }
  std::optional<glm::vec2> Drawn(std::string_view label) { return DrawnAt(rig, label); }
  // The qualifier is needed: inside the struct the plain name would find this member and not the
  // free helper.
  bool Tappable(std::string_view label) { return testing::Tappable(rig, label); }
  bool ClickLabel(std::string_view label) { return testing::ClickLabel(rig, label); }
};

// ---- The kitchen ----------------------------------------------------------------------

TEST(Kitchen, LunchIsOfferedFromHalfPastTwelveUntilOneOnly) {
  struct Case {
    float minute;
    bool open;
  };
  // Minutes count from 08:00, so 270 is 12:30 and 300 is 13:00. The opening minute is in, the
  // closing one is out.
  for (const Case c : {Case{269.5f, false}, Case{270.0f, true}, Case{299.0f, true}, Case{300.0f, false}}) {
    HouseRig h(ShiftPanel::Kitchen);
    h.S().WorkMinutes = c.minute;
    EXPECT_EQ(h.Tappable("Mee lunchen"), c.open) << c.minute;
  }
}

TEST(Kitchen, SittingDownIsTheSeasonsLunchAndHappensOnceADay) {
  HouseRig h(ShiftPanel::Kitchen);
  h.S().WorkMinutes = 280.0f;
  ASSERT_TRUE(h.Drawn("Schuif tijdens de middagpauze aan."));
  // The copy is taken before the click and given its lunch directly, so the button has to arrive
  // at the same values as the season's own rule.
  Season twin = h.S();
  ASSERT_TRUE(twin.StartLunch());
  const int saves = h.g->SaveCount();
  ASSERT_TRUE(h.ClickLabel("Mee lunchen"));
  EXPECT_EQ(h.S().LastLunchDay, twin.LastLunchDay);
  EXPECT_EQ(h.S().LunchUntil, twin.LunchUntil);
  EXPECT_TRUE(h.S().Eating());
  EXPECT_EQ(h.g->SaveCount(), saves + 1);
  EXPECT_TRUE(h.Drawn("Je luncht tot 13:00."));
  EXPECT_FALSE(h.Tappable("Aan het lunchen"));

  h.S().WorkMinutes = 300.0f;
  EXPECT_TRUE(h.Drawn("Je hebt vandaag geluncht."));
  h.S().WorkMinutes = 290.0f;  // still the lunch window, already eaten
  // Ending the meal by hand leaves only the day of the last lunch to refuse a second one.
  h.S().LunchUntil = 0;
  EXPECT_FALSE(h.Tappable("Mee lunchen"));
}

TEST(Kitchen, NobodyEatsWithFullHandsOrAStoppedClock) {
  using Setup = void (*)(GarageShift&);
  // Each of these changes has to block lunch alone. Carry = 0 already counts as holding something,
  // so 0 is not its empty value.
  const Setup setups[] = {
      [](GarageShift& g) { g.Carry = 0; },
      [](GarageShift& g) { g.State.HandItem = 1; },
      [](GarageShift& g) { g.State.ClockPaused = true; },
  };
  for (const Setup setup : setups) {
    HouseRig h(ShiftPanel::Kitchen);
    h.S().WorkMinutes = 280.0f;
    // Lunch must be on offer first, so that the refusal afterwards can only come from the one
    // change.
    ASSERT_TRUE(h.Tappable("Mee lunchen"));
    setup(*h.g);
    EXPECT_FALSE(h.Tappable("Mee lunchen"));
  }
}

TEST(Kitchen, TheTableNamesTheStaffAtTheGarage) {
  HouseRig h(ShiftPanel::Kitchen);
  EXPECT_TRUE(h.Drawn("Vandaag heb je de keuken voor jezelf."));
  h.S().Employees = 0b101;  // the stagehand and the technician
  EXPECT_TRUE(h.Drawn("Vandaag in de garage: Stagehand, Showtechnicus."));
  h.S().WorkMinutes = 275.0f;
  EXPECT_TRUE(h.Drawn("Aan tafel: Stagehand, Showtechnicus."));
  Booking& job = AddRequest(h.S(), 5);
  // One job that is away in its show step is enough to change the line, though the same employees
  // are still set.
  job.Stage = Stage::Away;
  job.Production = ProductionStep::Show;
  EXPECT_TRUE(h.Drawn("Je ploeg is op productie."));
}

// ---- The desk -------------------------------------------------------------------------

TEST(HomeOffice, ItsButtonsOpenThePhonesMailAndRentalSoftwareFromTheirStart) {
  struct Case {
    const char* label;
    App app;
  };
  for (const Case c : {Case{"Postvak openen", App::Mail}, Case{"Verhuurprogramma", App::Rental}}) {
    HouseRig h(ShiftPanel::Office);
    GarageHud& hud = h.rig.Hud();
    // These stand for an earlier visit to the phone; unless the button resets them, the app would
    // open on booking 5.
    hud.opened = 5;
    hud.page = 2;
    hud.requestView = RequestView::Quote;
    ASSERT_TRUE(h.ClickLabel(c.label));
    EXPECT_EQ(h.g->Panel, ShiftPanel::Phone) << c.label;
    EXPECT_EQ(hud.app, c.app) << c.label;
    EXPECT_EQ(hud.opened, 0);
    EXPECT_EQ(hud.page, 0);
    EXPECT_EQ(hud.requestView, RequestView::Brief);
  }
}

TEST(HomeOffice, TheExtensionWaitsForTwoFinishedJobsTheMoneyAndARunningClock) {
  HouseRig h(ShiftPanel::Office);
  ASSERT_TRUE(h.Drawn("Bouwplan \u00b7 twee afgeronde klussen en \u20ac 850"));
  EXPECT_FALSE(h.Tappable("Garage naar achteren uitbouwen"));
  // Completed counts returned jobs, so two of them meet the first term.
  for (std::int32_t id : {5, 7}) AddRequest(h.S(), id).Stage = Stage::Returned;
  h.S().Cash = 2000;
  ASSERT_EQ(h.S().Completed(), 2);
  EXPECT_TRUE(h.Tappable("Garage naar achteren uitbouwen"));
  h.S().ClockPaused = true;
  EXPECT_FALSE(h.Tappable("Garage naar achteren uitbouwen"));
  h.S().ClockPaused = false;
  h.S().Cash = 860;  // the extension's rent for the second van is kept back too
  // 860 covers the price of 850 but leaves 10 against the 25 to be kept back, so the button is
  // held to the season's own check with the same figures.
  EXPECT_EQ(h.Tappable("Garage naar achteren uitbouwen"), h.S().CanSpend(850, 25, false));
  h.S().Cash = 2000;

  // The copy is taken once the cash is back at 2000, so both extensions start from the same state.
  Season twin = h.S();
  ASSERT_TRUE(twin.OpenWarehouse());
  ASSERT_TRUE(h.ClickLabel("Garage naar achteren uitbouwen"));
  EXPECT_TRUE(h.S().HasWarehouse);
  EXPECT_EQ(h.S().Cash, twin.Cash);
  EXPECT_EQ(h.S().Stock, twin.Stock);
  EXPECT_EQ(h.S().Vans, twin.Vans);
  EXPECT_EQ(h.g->Notice, "De achterwand is verplaatst. Je hebt drie lange stellingen en drie extra verhuurstukken.");
  EXPECT_TRUE(h.Drawn("De uitbouw en de lange voorraadrekken zijn in gebruik."));
  EXPECT_TRUE(h.Drawn("Garage uitgebouwd"));
  // The button stays on the panel under its new label but cannot be tapped, so the extension
  // cannot be bought twice.
  EXPECT_FALSE(h.Tappable("Garage uitgebouwd"));
}

}  // namespace
}  // namespace lomberhal::testing
