// The business app's buttons against the season: over a table of seasons
// each hire and each vehicle button is enabled exactly when the season would
// make the step; the staff and fleet texts; the settings labels; names read
// by a stored index always name something.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "garage/hud/apps/company_offers.h"
#include "offer_states.h"

namespace lomberhal::testing {
namespace {

// Builds the seasons the first test runs over: each situation is a function that changes a season,
// and the charges are sums of money taken from the season's own price tables, so a changed price
// moves them along without an edit here.
std::vector<OfferState> BusinessStates() {
  // FleetMask and Employees are bit masks, one bit per vehicle or role: 5 is binary 101, vehicles
  // 0 and 2, and 7 is all three roles. The stored -1 has every bit set, while -8 has the three
  // role bits clear and all higher ones set. In the lambdas the comma runs ReturnJobs before the
  // step after it.
  const std::vector<Situation> situations{
      {"no job returned yet", [](Season&) {}},
      {"a job returned", [](Season& s) { ReturnJobs(s, 1); }},
      {"a production on the road", [](Season& s) { ReturnJobs(s, 1), StartProduction(s); }},
      {"a stagehand booked for it", [](Season& s) { ReturnJobs(s, 1), StartProduction(s)->Freelancers = 1; }},
      {"a chauffeur employed", [](Season& s) { ReturnJobs(s, 1), s.Employees = 2; }},
      {"the whole crew employed, a production out",
       [](Season& s) { ReturnJobs(s, 1), s.Employees = 7, StartProduction(s); }},
      {"a finished season", [](Season& s) { ReturnJobs(s, 1), s.Finished = true; }},
      {"a production booked for day 6",
       [](Season& s) { ReturnJobs(s, 1), AddBooking(s, Stage::Scheduled)->PlannedDay = 6; }},
      {"the van owned and chosen", [](Season& s) { s.FleetMask = 5, s.SelectedVehicle = 2; }},
      {"the van owned, the car chosen", [](Season& s) { s.FleetMask = 5, s.SelectedVehicle = 0; }},
      {"a stored vehicle outside the fleet", [](Season& s) { s.SelectedVehicle = 99, s.FleetMask = -1; }},
      {"a stored crew outside the roles", [](Season& s) { ReturnJobs(s, 1), s.Employees = -8; }},
  };
  std::vector<Charge> charges;
  for (std::size_t r = 0; r < Season::RoleNames.size(); ++r) {
    charges.push_back({Season::FreelanceFee[r]});
    // A permanent hire costs three daily salaries at once, and the daily salary goes along as the
    // second figure: 3 × 30 = 90 with 30 for role 1.
    charges.push_back({3 * Season::Salary[r], Season::Salary[r]});
  }
  for (const std::int32_t p : Season::VehiclePrice) charges.push_back({p});
  return OfferStates(situations, charges);
}

// Expects no fixed answers: each offer must equal what the season itself replies when the same
// step is tried. A rule changed in the season but not in the offers, or the other way round, fails
// here.
TEST(BusinessOffers, EveryHireAndVehicleIsOfferedExactlyWhenTheSeasonWouldMakeIt) {
  int hires = 0, vehicles = 0;
  for (const OfferState& state : BusinessStates()) {
    SCOPED_TRACE(state.name);
    const Season& s = state.season;
    for (int r = 0; r < RoleCount; ++r) {
      const StaffOffer o = StaffOfferOf(s, r);
      EXPECT_EQ(o.freelance, Accepts(s, [r](Season& c) { return c.AssignWorker(r, false); }))
          << "freelance " << r;
      EXPECT_EQ(o.permanent, Accepts(s, [r](Season& c) { return c.AssignWorker(r, true); }))
          << "permanent " << r;
      // The flags add up as 0 or 1, so this counts the buttons found enabled.
      hires += o.freelance + o.permanent;
    }
    for (int v = 0; v < VehicleCount; ++v) {
      const VehicleOffer o = VehicleOfferOf(s, v);
      EXPECT_EQ(o.enabled, Accepts(s, [v](Season& c) { return c.ChooseVehicle(v); })) << "vehicle " << v;
      vehicles += o.enabled;
    }
    // The offline shift: switched on only with staff to work it. Off it
    // goes with the same button, so without staff the button waits too.
    EXPECT_EQ(CanSwitchOffline(s),
              s.HasShiftStaff() && Accepts(s, [](Season& c) { return c.SetOfflineShift(!c.OfflineShift); }));
  }
  // The comparisons would also hold if nothing was ever offered or no state was built. These two
  // counts rule that out.
  EXPECT_GT(hires, 0);
  EXPECT_GT(vehicles, 0);
}

// One season walks through the stages in order, and each expectation leans on the changes made
// before it.
TEST(BusinessOffers, DuringAProductionTheFleetIsHeldAndStaffWaitsForTheFirstJob) {
  Season s = Season::New(9);
  s.EnterGarageCareer();
  s.Jobs.clear();
  // Ample cash, so that a refusal below cannot come from the price.
  s.Cash = 100000;
  std::string out;
  for (int r = 0; r < RoleCount; ++r) {
    const StaffOffer o = StaffOfferOf(s, r);
    EXPECT_EQ(o.status, StaffStatus::Locked);
    EXPECT_FALSE(o.freelance || o.permanent);
    StaffStatusLine(s, r, out);
    EXPECT_EQ(out, "Rond je eerste klus af om personeel te boeken.");
  }
  ReturnJobs(s, 1);
  StaffStatusLine(s, 1, out);
  EXPECT_EQ(out, "Neem een productie aan om een freelancer te boeken.");
  // The pointer is kept because the freelancer is booked on this production further down.
  Booking* p = StartProduction(s);
  for (int v = 0; v < VehicleCount; ++v) {
    EXPECT_FALSE(VehicleOfferOf(s, v).enabled) << v;
    VehicleCopy(s, v, out);
    EXPECT_EQ(out, "Je wagen is gereserveerd voor Kadeconcert.");
  }
  StaffStatusLine(s, 0, out);
  EXPECT_EQ(out, "Kadeconcert");
  // Bit 0 is role 0, the role whose line is read next.
  p->Freelancers = 1;
  StaffStatusLine(s, 0, out);
  EXPECT_EQ(out, "Kadeconcert · freelancer geboekt");
  // Bit 2 is role 2. The production is still out, yet the line now gives the employment and not
  // the production's title.
  s.Employees = 4;
  StaffStatusLine(s, 2, out);
  EXPECT_EQ(out, "In dienst · € 45 per dag");
}

TEST(BusinessLabels, HireButtonsNameFeeAndSalary) {
  std::string out;
  FreelanceLabel(0, out);
  EXPECT_EQ(out, "Per productie · € 85");
  PermanentLabel(1, out);
  EXPECT_EQ(out, "In dienst · € 90 + € 30/dag");
  EXPECT_EQ(RoleDescription(0), "Laadt de cases, bouwt op, breekt af en lost.");
  EXPECT_EQ(RoleDescription(1), "Rijdt de heenrit en de terugrit.");
  EXPECT_EQ(RoleDescription(2), "Bedient de mengtafel en voert de showcues uit.");
}

TEST(BusinessLabels, EachVehicleSaysWhereItStandsAndWhatItCosts) {
  Season s = Season::New(9);
  s.EnterGarageCareer();
  s.Jobs.clear();
  s.Day = 5;
  // Vehicles 0 and 2 are owned and 3 is not, which gives the three cases below: in use, owned but
  // standing by, and for sale.
  s.FleetMask = 5;
  s.SelectedVehicle = 2;
  std::string out;
  VehicleCard(s, 2, out);
  EXPECT_EQ(out, "Laadruimte 8 cases   ·   € 1.450 op de bank");
  VehicleCopy(s, 2, out);
  EXPECT_EQ(out, "Dit voertuig staat op het laadvlak.");
  VehicleActionLabel(s, 2, out);
  EXPECT_EQ(out, "In gebruik");
  VehicleCopy(s, 0, out);
  EXPECT_EQ(out, "Dit voertuig is van jou.");
  VehicleActionLabel(s, 0, out);
  EXPECT_EQ(out, "Zet op het laadvlak");
  VehicleActionLabel(s, 3, out);
  // The label keeps naming the price although 2.800 is more than the free money; whether the
  // button works is for VehicleOfferOf to say.
  EXPECT_EQ(out, "Koop · € 2.800");
  // No departure booked: one day of fixed costs is kept back.
  VehicleCopy(s, 3, out);
  // The card's balance of 1.450 less 65 leaves 1.385.
  EXPECT_EQ(out, "Vrij € 1.385 · apart € 65 voor vaste lasten.");
  Booking* next = AddBooking(s, Stage::Scheduled);
  next->PlannedDay = 6;
  next->Title = "Tuinbruiloft";
  VehicleCopy(s, 3, out);
  // Searching backwards from position 0 can only match at the very start, so this checks the
  // prefix. The amounts in between are left open.
  EXPECT_EQ(out.rfind("Vrij ", 0), 0u) << out;
  EXPECT_NE(out.find(" voor Tuinbruiloft."), std::string::npos) << out;
}

// Names and descriptions clamp a bad index: below the table gives the first entry, above it the
// last.
TEST(StoredIndexes, RoleAndVehicleNamesAreReadAtTheNearestEntry) {
  EXPECT_EQ(RoleName(0), "Stagehand");
  EXPECT_EQ(RoleName(2), "Showtechnicus");
  EXPECT_EQ(RoleName(-4), "Stagehand");
  EXPECT_EQ(RoleName(std::numeric_limits<int>::max()), "Showtechnicus");
  EXPECT_EQ(VehicleName(4), "Grote vrachtauto");
  EXPECT_EQ(VehicleName(99), "Grote vrachtauto");
  EXPECT_EQ(VehicleName(std::numeric_limits<int>::min()), "Eigen auto");
  EXPECT_EQ(RoleDescription(7), "Bedient de mengtafel en voert de showcues uit.");
  // Outside the tables nothing is offered.
  Season s = Season::New(9);
  s.EnterGarageCareer();
  // With cash and a returned job, neither the price nor the first-job lock explains the refusals
  // below; the index does. Offers do not clamp as names do, or index 3 would be answered as role
  // 2.
  s.Cash = 100000;
  ReturnJobs(s, 1);
  EXPECT_FALSE(StaffOfferOf(s, 3).permanent);
  EXPECT_FALSE(VehicleOfferOf(s, -1).enabled);
  EXPECT_FALSE(VehicleOfferOf(s, 5).enabled);
}

TEST(SettingsLabels, EachButtonNamesTheStateItIsIn) {
  Season s = Season::New(9);
  s.EnterGarageCareer();
  s.Jobs.clear();
  EXPECT_EQ(PauseLabel(s), "Tijd pauzeren");
  EXPECT_EQ(SpeedLabel(s), "Spelsnelheid · 1×");
  EXPECT_EQ(GuideLabel(s), "Markering · aan");
  EXPECT_EQ(CameraLabel(false), "Terrein · speler volgen");
  EXPECT_EQ(CameraLabel(true), "Terrein · overzicht");
  EXPECT_EQ(OfflineLabel(s), "Offline dienst · personeel nodig");
  EXPECT_FALSE(CanSwitchOffline(s));
  // Set directly on the fields, as the labels read nothing but the state. The speed label says 3×
  // even while the clock is paused.
  s.ClockPaused = s.FastClock = s.HideGuide = true;
  EXPECT_EQ(PauseLabel(s), "Tijd hervatten");
  EXPECT_EQ(SpeedLabel(s), "Spelsnelheid · 3×");
  EXPECT_EQ(GuideLabel(s), "Markering · uit");
  // One stagehand is staff enough for the shift, so the label turns from asking for staff to
  // showing on or off.
  s.Employees = 1;
  EXPECT_EQ(OfflineLabel(s), "Offline dienst vandaag · uit");
  EXPECT_TRUE(CanSwitchOffline(s));
  ASSERT_TRUE(s.SetOfflineShift(true));
  EXPECT_EQ(OfflineLabel(s), "Offline dienst vandaag · aan");
  // The shift is on and staffed at this point, so only the finished season can hold the button
  // back.
  s.Finished = true;
  EXPECT_FALSE(CanSwitchOffline(s));
}

}  // namespace
}  // namespace lomberhal::testing
