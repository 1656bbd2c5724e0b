// The bank and the business app on the phone: each button lends, pays back,
// buys, chooses or hires through its season operation and saves once; what
// the season would refuse is drawn disabled; tabs and pages; and a hostile
// slot whose stored indexes lie outside every table plays on every app.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "offer_states.h"
#include "phone_app_rig.h"

namespace lomberhal::testing {
namespace {

// Plays the phone's apps from a prepared season to the season a tap leaves behind. A table row
// changes the morning's season, names the screen and the button's drawn text, and checks the
// figures after the tap; a second table does the same for buttons that must refuse. Each row
// builds its own rig, so no money, loan or crew carries over to the next. The last test works
// differently: it stores a damaged slot, loads it, and taps whatever targets the painted screen
// reports, one after another on the same season.
struct TapCase {
  const char* name;
  AppScreen screen;
  // Changes the morning's season for this row. The expected figures count on the morning's cash of
  // € 5.000 unless this sets another amount.
  std::function<void(Season&)> before;
  // The button is found by its drawn text, so the amount in it is part of what the row tests.
  const char* label;
  std::function<bool(const Season&)> after;
};

// Income 1000 gives a limit of 500, so with 120 lent the maximum is 380 and the cash becomes 5000
// + 380 = 5380. A repay step is the smallest of 100, the loan and the cash: loan 80 with cash 50
// makes it 50. FleetMask and Employees hold one bit per entry: 5 owns vehicles 0 and 2, `& 2`
// tests vehicle 1, and Employees 2 is role 1, the chauffeur. The third value of a screen opens the
// staff tab.
const TapCase TapCases[] = {
    {"a step borrowed",
     {App::Bank, 0},
     [](Season& s) { s.Income = 1000; },
     "Leen € 100",
     [](const Season& s) { return s.Loan == 100 && s.Cash == 5100; }},
    {"the rest borrowed",
     {App::Bank, 0},
     [](Season& s) { s.Income = 1000, s.Loan = 120; },
     "Leen maximum",
     [](const Season& s) { return s.Loan == 500 && s.Cash == 5380; }},
    {"a step repaid",
     {App::Bank, 0},
     [](Season& s) { s.Loan = 250; },
     "Los € 100 af",
     [](const Season& s) { return s.Loan == 150 && s.Cash == 4900; }},
    {"a small loan cleared by the step",
     {App::Bank, 0},
     [](Season& s) { s.Loan = 80, s.Cash = 50; },
     "Los € 50 af",
     [](const Season& s) { return s.Loan == 30 && s.Cash == 0; }},
    {"the whole loan repaid",
     {App::Bank, 0},
     [](Season& s) { s.Loan = 250; },
     "Los alles af",
     [](const Season& s) { return s.Loan == 0 && s.Cash == 4750; }},
    {"the trailer bought",
     {App::Business, 1},
     [](Season&) {},
     "Koop · € 520",
     [](const Season& s) { return s.SelectedVehicle == 1 && (s.FleetMask & 2) && s.Cash == 4480; }},
    {"an owned van put on the dock",
     {App::Business, 2},
     [](Season& s) { s.FleetMask = 5; },
     "Zet op het laadvlak",
     [](const Season& s) { return s.SelectedVehicle == 2 && s.Cash == 5000; }},
    {"a stagehand for the production",
     {App::Business, 0, true},
     [](Season& s) { ReturnJobs(s, 1), StartProduction(s); },
     "Per productie · € 85",
     [](const Season& s) { return s.ActiveProduction()->Freelancers == 1 && s.Employees == 0; }},
    {"a chauffeur taken on",
     {App::Business, 1, true},
     [](Season& s) { ReturnJobs(s, 1); },
     "In dienst · € 90 + € 30/dag",
     [](const Season& s) { return s.Employees == 2 && s.Cash == 4910; }},
};

TEST(CompanyApps, EachButtonCallsItsOperationAndSavesOnce) {
  for (const TapCase& c : TapCases) {
    SCOPED_TRACE(c.name);
    PhoneAppRig phone;
    phone.OpenOnMorning(c.screen, c.before);
    phone.ExpectTap(c.label, 1);
    // Read from the rig's own season, after the tap has gone through the app.
    EXPECT_TRUE(c.after(phone.S()));
  }
}

TEST(CompanyApps, WhatTheSeasonWouldRefuseIsDrawnDisabledAndTapsChangeNothing) {
  struct Case {
    const char* name;
    AppScreen screen;
    std::function<void(Season&)> before;
    // One state can block several buttons, so they are listed together and tried on the same rig.
    std::vector<const char*> labels;
  };
  // Without income the limit is 0 and the step button reads € 0. With 450 of 500 lent, the step
  // already covers the last 50, so the maximum is disabled while the step is left out of the list.
  // Cash of 4800 equals the truck's price, yet fixed costs are kept back from it, so the free cash
  // falls short. Employees 4 is bit 2, the same role as page 2 of the staff tab, which blocks both
  // ways of hiring her again.
  const Case cases[] = {
      {"no credit yet",
       {App::Bank, 0},
       [](Season&) {},
       {"Leen € 0", "Leen maximum", "Los € 0 af", "Los alles af"}},
      {"the credit almost used",
       {App::Bank, 0},
       [](Season& s) { s.Income = 1000, s.Loan = 450; },
       {"Leen maximum"}},
      {"a small loan", {App::Bank, 0}, [](Season& s) { s.Loan = 80, s.Cash = 50; }, {"Los alles af"}},
      {"a finished season",
       {App::Bank, 0},
       [](Season& s) { s.Income = 1000, s.Loan = 200, s.Finished = true; },
       {"Leen € 100", "Leen maximum", "Los € 100 af", "Los alles af"}},
      {"a production holds the fleet",
       {App::Business, 2},
       [](Season& s) { s.FleetMask = 5, StartProduction(s); },
       {"Zet op het laadvlak"}},
      {"the vehicle in use", {App::Business, 0}, [](Season&) {}, {"In gebruik"}},
      {"a truck beyond the free cash",
       {App::Business, 4},
       [](Season& s) { s.Cash = 4800; },
       {"Koop · € 4.800"}},
      {"staff before the first job",
       {App::Business, 0, true},
       [](Season& s) { StartProduction(s); },
       {"Per productie · € 85", "In dienst · € 105 + € 35/dag"}},
      {"no production to book for",
       {App::Business, 2, true},
       [](Season& s) { ReturnJobs(s, 1); },
       {"Per productie · € 95"}},
      {"an employee needs no freelance booking",
       {App::Business, 2, true},
       [](Season& s) { ReturnJobs(s, 1), StartProduction(s), s.Employees = 4; },
       {"Per productie · € 95", "In dienst · € 135 + € 45/dag"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhoneAppRig phone;
    phone.OpenOnMorning(c.screen, c.before);
    for (const char* label : c.labels) phone.ExpectRefused(label);
  }
}

TEST(CompanyApps, TheBankShowsItsFiguresAndTheAmountEachButtonTakes) {
  PhoneAppRig phone;
  Morning(phone.S());
  phone.S().Income = 1000;
  phone.S().Loan = 120;
  phone.Open(App::Bank);
  EXPECT_NE(phone.Label("ZAKELIJK KREDIET"), nullptr);
  EXPECT_NE(phone.Label("SALDO"), nullptr);
  EXPECT_NE(phone.Label("€ 5.000"), nullptr);
  EXPECT_NE(phone.Label("OPENSTAANDE LENING"), nullptr);
  EXPECT_NE(phone.Label("€ 120"), nullptr);
  EXPECT_NE(phone.Label("Kredietlimiet € 500 · 50% van je ontvangen huuromzet (€ 1.000)."), nullptr);
  EXPECT_NE(phone.Label("BESCHIKBAAR   € 380"), nullptr);
  // Fixed costs of 65 plus 3 interest make 68, and 5000 - 68 = 4932. The interest is 2% of 120,
  // which is 2.4, shown as 3.
  EXPECT_NE(phone.Label("Gereserveerd € 68 · vrij € 4.932. Dagrente 2% · vandaag € 3."), nullptr);
  // The pairs: pushed down on the tall phone only.
  EXPECT_FLOAT_EQ(phone.ContentY("Leen € 100"), 269);
  // The second pair lies 41 below the first here and 49 below it on the tall phone, so the gap
  // grows along with the offset.
  EXPECT_FLOAT_EQ(phone.ContentY("Los € 100 af"), 310);
  PhoneAppRig tall(720, 1280);
  Morning(tall.S());
  tall.Open(App::Bank);
  // This season has no income or loan, hence the zero amounts. The disabled buttons keep their
  // place in the layout and can still be measured.
  EXPECT_FLOAT_EQ(tall.ContentY("Leen € 0"), 355);
  EXPECT_FLOAT_EQ(tall.ContentY("Los € 0 af"), 404);
}

TEST(CompanyApps, TabsSwitchBetweenFleetAndStaffAndThePagerWalksTheList) {
  PhoneAppRig phone;
  Morning(phone.S());
  phone.Open(App::Business);
  EXPECT_NE(phone.Label("Eigen auto"), nullptr);
  EXPECT_NE(phone.Label("1 / 5"), nullptr);
  EXPECT_EQ(phone.Label("Wagenpark")->color, GarageHud::Ink);  // the chosen tab
  ASSERT_TRUE(phone.Press("Wagenpark"));                       // chosen again: stays
  // Pages count from 0, so 3 is the fourth vehicle. Setting the field changes nothing on screen
  // until the next paint, which the labels are read from.
  phone.Hud().page = 3;
  phone.Paint();
  EXPECT_NE(phone.Label("Kleine vrachtauto"), nullptr);
  EXPECT_NE(phone.Label("Laadruimte 12 cases   ·   € 5.000 op de bank"), nullptr);
  ASSERT_TRUE(phone.Press("Personeel"));
  EXPECT_TRUE(phone.Hud().teamPage);
  // Page 3 of the fleet would lie beyond the three roles, so changing tabs has to start the list
  // over.
  EXPECT_EQ(phone.Hud().page, 0);
  EXPECT_NE(phone.Label("Stagehand"), nullptr);
  EXPECT_NE(phone.Label("Laadt de cases, bouwt op, breekt af en lost."), nullptr);
  EXPECT_NE(phone.Label("Rond je eerste klus af om personeel te boeken."), nullptr);
  EXPECT_NE(phone.Label("1 / 3"), nullptr);
  // A page beyond the list shows its last entry.
  phone.Hud().page = 7;
  phone.Paint();
  EXPECT_NE(phone.Label("Showtechnicus"), nullptr);
  EXPECT_NE(phone.Label("3 / 3"), nullptr);
  // The tab is kept when the app is left; the page starts over.
  phone.Open(App::Business);
  EXPECT_NE(phone.Label("Stagehand"), nullptr);
}

// A slot written by a damaged or hostile hand: every stored number the apps
// read as an index lies outside its table. (The store turns away a slot
// whose enumerations name no value; those are damaged after loading below.)
Season HostileSeason() {
  Season s = SeasonWithCash(2500, 5);
  s.SelectedVehicle = 99;
  // The lowest number has just its sign bit set, so not even the player's own car counts as owned.
  s.FleetMask = std::numeric_limits<std::int32_t>::min();
  // All bits set: the three roles are employed, and so are roles that do not exist.
  s.Employees = -1;
  s.SpecialtyStock = -7;
  s.HandItem = 42;
  s.Loan = -500;
  // Adding to this or multiplying it in 32 bits overflows, so it exercises the credit sums as well
  // as the labels.
  s.Income = std::numeric_limits<std::int32_t>::max();
  s.Stock = {std::numeric_limits<std::int32_t>::max(), -4, 0};
  s.Broken = {-3, 9, std::numeric_limits<std::int32_t>::min()};
  for (auto& job : s.Jobs) {
    job->Transport = 77;
    job->Freelancers = -1;
    job->Operations = -9;
  }
  // Gives the apps an active production to read, with the bad transport and crew set above. The
  // check is needed because front() on an empty list is undefined.
  if (!s.Jobs.empty()) s.Jobs.front()->Production = ProductionStep::Outbound;  // a production on the road
  return s;
}

void DamageEnumerations(Season& s) {
  s.HandTask = static_cast<CareKind>(77);
  // Starts at 1 to leave the first job's stage valid, so it remains the production on the road.
  // The others get distinct stages: 41, 42 and so on.
  for (std::size_t i = 1; i < s.Jobs.size(); ++i) {
    Booking& job = *s.Jobs[i];
    job.Stage = static_cast<Stage>(40 + static_cast<int>(i));
    job.Vehicle = static_cast<CollectionVehicle>(12);
    job.Reply = static_cast<QuoteReply>(-2);
  }
}

TEST(CompanyApps, AHostileSlotPlaysOnEveryAppAndEveryButton) {
  for (const bool wide : {true, false}) {
    ShiftRig rig(wide ? 1280 : 720, wide ? 800 : 1280);
    // The slot must be stored before Start, which loads it.
    rig.StoreSlot("Lomberhal.Garage.v1", HostileSeason());
    rig.Start(true);
    rig.EnterPlay();
    ASSERT_EQ(rig.shift->State.SelectedVehicle, 99);  // the slot was taken as it is
    DamageEnumerations(rig.shift->State);
    GarageHud& hud = rig.Hud();
    for (const App app :
         {App::Rental, App::Inventory, App::License, App::Bank, App::Business, App::Settings, App::Help}) {
      // Odd variants open the staff tab. Variants 0 and 1 ask for the largest page, 2 and 3 for a
      // negative one, so both tabs meet both ends.
      for (int variant = 0; variant < 4; ++variant) {
        SCOPED_TRACE(static_cast<int>(app) * 10 + variant);
        hud.OpenPhone();
        hud.Go(app);
        hud.teamPage = variant % 2 == 1;
        hud.page = variant < 2 ? std::numeric_limits<int>::max() : -5;
        rig.Paint();
        // Every button it offers, tapped in turn on a fresh paint.
        const std::size_t count = hud.Targets().size();
        // A tap can leave the app, switch tabs or close the phone, so each round opens the screen
        // again before it looks up its target.
        for (std::size_t t = 0; t < count; ++t) {
          hud.OpenPhone();
          hud.Go(app);
          hud.teamPage = variant % 2 == 1;
          rig.Paint();
          // Earlier taps changed the season, and a fresh paint may offer fewer buttons than were
          // counted.
          if (t >= hud.Targets().size()) break;
          // Copied, since the tap and the paint after it may rebuild the list of targets.
          const engine::Rect r = hud.Targets()[t].rect;
          const glm::vec2 p{r.x + r.w / 2, r.y + r.h / 2};
          rig.clock.Advance(0.4);
          hud.Tap(p, p);
          // Draws what the tap led to, so a screen reached from the damaged season is painted too.
          rig.Paint();
        }
      }
    }
    EXPECT_TRUE(rig.shift->Started());
  }
}

}  // namespace
}  // namespace lomberhal::testing
