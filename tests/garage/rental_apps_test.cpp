// The rental software on the phone: each button calls its season operation
// and saves once when it succeeds; a purchase the season would refuse is
// drawn disabled and a tap on it changes and saves nothing; the menu's foot
// sits where the tall and the wide phone put it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "offer_states.h"
#include "phone_app_rig.h"

namespace lomberhal::testing {
namespace {

// Finds the buttons of the phone's stock, licence and menu screens by their text and checks what a
// tap does to the season and the HUD. Two tables hold the cases: rows that must succeed carry a
// check on the result and a number of saves, rows that must be refused carry just the button. Each
// row gets a new PhoneAppRig with its own season, so no row depends on another or on the order of
// the table. The remaining tests skip the tables and read labels and positions from the open
// screen.
struct TapCase {
  const char* name;
  // The app and its page: the stock app has the base stock on page 0 and the specialties on page
  // 1.
  AppScreen screen;
  // Adjusts the morning's season for this row; an empty function leaves the morning as it is.
  std::function<void(Season&)> before;
  // The button is looked up by this text, price included, so a changed price fails the row just as
  // a changed name does.
  const char* label;
  // Takes the whole shift and not just the season, because some rows check the HUD's app or page
  // and others the stock, cash or licence.
  std::function<bool(const GarageShift&)> after;
  // 1 where the tap changes the season, 0 where it just moves to another app or page.
  int saves;
};

// A switch's label names the state before the tap, so the renewal row that reads "aan" (on) must
// end with renewal off. The comma in the set-up functions binds looser than the assignments, so
// each part between commas is carried out. Amounts start from a morning with 5000 in cash and two
// PA speakers: a speaker at 310 leaves 4690 and a count of 3, a licence day at 20 leaves 4980.
const TapCase TapCases[] = {
    {"a PA speaker bought",
     {App::Inventory, 0},
     [](Season&) {},
     "+1  € 310",
     [](const GarageShift& g) { return g.State.Stock[0] == 3 && g.State.Cash == 5000 - 310; },
     1},
    {"the cart bought",
     {App::Inventory, 0},
     [](Season& s) { s.HasWarehouse = true; },
     "Magazijnkar · € 390",
     [](const GarageShift& g) { return g.State.HasCart; },
     1},
    {"to the specialty page",
     {App::Inventory, 0},
     [](Season&) {},
     "Specialistisch materieel",
     [](const GarageShift& g) { return g.Hud()->page == 1; },
     0},
    {"the microphones bought",
     {App::Inventory, 1},
     [](Season& s) { ReturnJobs(s, 1); },
     "Kopen · € 260",
     [](const GarageShift& g) { return g.State.OwnsSpecialty(0); },
     1},
    {"back to the base stock",
     {App::Inventory, 1},
     [](Season&) {},
     "Terug naar basisvoorraad",
     [](const GarageShift& g) { return g.Hud()->page == 0; },
     0},
    {"the package bought",
     {App::License, 0},
     [](Season&) {},
     "Pakket kopen · € 260",
     [](const GarageShift& g) { return g.State.Licensed() && g.Hud()->app == App::Rental; },
     1},
    {"a licence day bought",
     {App::License, 0},
     [](Season& s) { s.SoftwareOwned = true, s.LicenseDay = 2; },
     "Activeren · € 20",
     [](const GarageShift& g) { return g.State.Licensed() && g.State.Cash == 4980; },
     1},
    {"renewal switched off",
     {App::License, 0},
     [](Season& s) { s.SoftwareOwned = s.RenewLicense = true, s.LicenseDay = s.Day; },
     "Verlenging € 20/dag · aan",
     [](const GarageShift& g) { return !g.State.RenewLicense; },
     1},
    {"renewal switched on",
     {App::License, 0},
     [](Season& s) { s.SoftwareOwned = true, s.LicenseDay = s.Day; },
     "Verlenging € 20/dag · uit",
     [](const GarageShift& g) { return g.State.RenewLicense; },
     1},
    {"the consultant hired",
     {App::License, 0},
     [](Season& s) { s.SoftwareOwned = true, s.LicenseDay = s.Day; },
     "Consultancy inkopen · € 180",
     [](const GarageShift& g) { return g.State.ConsultantHired; },
     1},
    {"automation switched off",
     {App::License, 0},
     [](Season& s) { s.SoftwareOwned = s.ConsultantHired = s.AutoDocuments = true, s.LicenseDay = s.Day; },
     "Automatisering · aan",
     [](const GarageShift& g) { return !g.State.AutoDocuments; },
     1},
    {"the menu opens the stock",
     {App::Rental, 0},
     [](Season&) {},
     "Voorraad en inkoop",
     [](const GarageShift& g) { return g.Hud()->app == App::Inventory; },
     0},
    {"the menu opens the deliveries",
     {App::Rental, 0},
     [](Season&) {},
     "Opdrachten",
     [](const GarageShift& g) { return g.Hud()->app == App::Requests && !g.Hud()->pickupRequests; },
     0},
    {"the menu sells the licence",
     {App::Rental, 0},
     [](Season&) {},
     "Pakket en licentie",
     [](const GarageShift& g) { return g.Hud()->app == App::License; },
     0},
    {"the menu opens the planner",
     {App::Rental, 0},
     [](Season& s) { s.SoftwareOwned = true, s.LicenseDay = s.Day; },
     "Planning",
     [](const GarageShift& g) { return g.Hud()->app == App::Planner; },
     0},
    {"the menu opens the licence",
     {App::Rental, 0},
     [](Season& s) { s.SoftwareOwned = true, s.LicenseDay = s.Day; },
     "Licentie en consultancy",
     [](const GarageShift& g) { return g.Hud()->app == App::License; },
     0},
};

TEST(RentalApps, EachButtonCallsItsOperationAndSavesWhenItSucceeds) {
  for (const TapCase& c : TapCases) {
    // Names the row in a failure, since all rows fail on the same lines.
    SCOPED_TRACE(c.name);
    PhoneAppRig phone;
    phone.OpenOnMorning(c.screen, c.before);
    // The tap has to come before the row's own check, which reads the state the tap left behind.
    phone.ExpectTap(c.label, c.saves);
    EXPECT_TRUE(c.after(phone.Shift()));
  }
}

// There is no result check and no number of saves here, because a refused tap has the same outcome
// in every row.
struct RefusedCase {
  const char* name;
  AppScreen screen;
  std::function<void(Season&)> before;
  const char* label;
};

// Rows keep the other conditions met where that matters: the last-day row has its three returned
// jobs, so the day is what refuses it, while the projector row with two jobs is one short. Cash of
// 300 is above the 260 of the package and 200 is above the 180 of the consultancy, yet both must
// be refused: cash in hand is not the same as cash free to spend. Where the label gives the
// reason, as with the cart, the row looks for that text instead of a price.
const RefusedCase RefusedCases[] = {
    {"a finished season buys no stock",
     {App::Inventory, 0},
     [](Season& s) { s.Finished = true; },
     "+1  € 245"},
    {"too little free cash", {App::Inventory, 0}, [](Season& s) { s.Cash = 100; }, "+1  € 180"},
    {"no cart without the warehouse", {App::Inventory, 0}, [](Season&) {}, "Magazijnkar · uitbouw nodig"},
    {"one cart only",
     {App::Inventory, 0},
     [](Season& s) { s.HasWarehouse = s.HasCart = true; },
     "Magazijnkar in gebruik"},
    {"the projector waits for three jobs",
     {App::Inventory, 1},
     [](Season& s) { ReturnJobs(s, 2); },
     "Vanaf 3 afgeronde klussen"},
    {"no specialty on the last day",
     {App::Inventory, 1},
     [](Season& s) { ReturnJobs(s, 3), s.Day = 14; },
     "Kopen · € 590"},
    {"an owned specialty",
     {App::Inventory, 1},
     [](Season& s) { ReturnJobs(s, 1), s.SpecialtyStock = 1; },
     "In bezit"},
    {"no package without the money",
     {App::License, 0},
     [](Season& s) { s.Cash = 300; },
     "Pakket kopen · € 260"},
    {"a finished season switches no renewal",
     {App::License, 0},
     [](Season& s) { s.SoftwareOwned = true, s.LicenseDay = s.Day, s.Finished = true; },
     "Verlenging € 20/dag · uit"},
    {"no consultant without the money",
     {App::License, 0},
     [](Season& s) { s.SoftwareOwned = true, s.LicenseDay = s.Day, s.Cash = 200; },
     "Consultancy inkopen · € 180"},
};

// A new rig per row keeps a season that was finished or short of cash in one row from reaching the
// next.
TEST(RentalApps, APurchaseTheSeasonWouldRefuseIsDisabledAndATapChangesNothing) {
  for (const RefusedCase& c : RefusedCases) {
    SCOPED_TRACE(c.name);
    PhoneAppRig phone;
    phone.OpenOnMorning(c.screen, c.before);
    phone.ExpectRefused(c.label);
  }
}

// Opens the menu in two window sizes, each with and without a licence. The licence decides which
// text the foot button has, but its height must depend on the size alone: 404 at 720 by 1280 and
// 310 at 1280 by 800, where a larger y is lower.
TEST(RentalApps, TheMenuFootSitsLowerOnTheTallPhoneAndHigherOnTheWideOne) {
  struct Size {
    int width, height;
    float foot;
  };
  for (const Size size : {Size{720, 1280, 404}, Size{1280, 800, 310}}) {
    for (const bool licensed : {false, true}) {
      PhoneAppRig phone(size.width, size.height);
      Morning(phone.S());
      // The comma keeps both assignments under the if; with a semicolon the unlicensed run would
      // get today's licence day too.
      if (licensed) phone.S().SoftwareOwned = true, phone.S().LicenseDay = phone.S().Day;
      phone.Open(App::Rental);
      const char* foot = licensed ? "Licentie en consultancy" : "Pakket en licentie";
      EXPECT_FLOAT_EQ(phone.ContentY(foot), size.foot) << size.width << (licensed ? " licensed" : "");
      // Unlicensed, the menu names what it sells and why.
      EXPECT_EQ(phone.Label("Verhuursoftware") != nullptr, !licensed);
      EXPECT_EQ(phone.Label("Offertes") != nullptr, licensed);
      EXPECT_NE(phone.Label(GarageHud::VendorLabel), nullptr);
    }
  }
  // The third state: the package is owned but no licence day is set for today, so the menu has to
  // say the licence has lapsed and ask for activation.
  PhoneAppRig lapsed;
  Morning(lapsed.S());
  lapsed.S().SoftwareOwned = true;
  lapsed.Open(App::Rental);
  EXPECT_NE(lapsed.Label("Licentie verlopen"), nullptr);
  EXPECT_NE(lapsed.Label("Activeer je licentie om je offertes, planning en facturen te openen."), nullptr);
}

TEST(RentalApps, TheStockRowsShowEachArticleWithItsCountsAndTheFreeCash) {
  PhoneAppRig phone;
  Morning(phone.S());
  // One broken piece in the second row gives the three rows different texts: 2 free with 0 broken,
  // 2 with 1, and 1 with 0.
  phone.S().Broken = {0, 1, 0};
  phone.Open(App::Inventory);
  EXPECT_NE(phone.Label("INKOOP   /   VRIJ " + Season::Money(phone.S().FreeCash())), nullptr);
  for (const std::string& item : Season::Items) EXPECT_NE(phone.Label(item), nullptr) << item;
  EXPECT_NE(phone.Label("2 vrij · 0 defect"), nullptr);
  EXPECT_NE(phone.Label("2 vrij · 1 defect"), nullptr);
  EXPECT_NE(phone.Label("1 vrij · 0 defect"), nullptr);
  // Bought: the row counts one more at once.
  ASSERT_TRUE(phone.Press("+1  € 245"));
  // The third article goes from 1 free to 2 and now reads the same as the first, so the absence of
  // its old text, checked next, is what shows that the row changed.
  EXPECT_NE(phone.Label("2 vrij · 0 defect"), nullptr);
  EXPECT_EQ(phone.Label("1 vrij · 0 defect"), nullptr);
}

}  // namespace
}  // namespace lomberhal::testing
