// Growing the business in the garage career: taking a season over, vehicles,
// crew, the warehouse and its cart, and the specialty items.
#include <gtest/gtest.h>

#include <climits>

#include "model/season.h"
#include "season_builders.h"

namespace lomberhal {
namespace {

using testing::AddJob;
using testing::ExpectRefused;

// A garage-career season on day 5 with nothing booked: one day of fixed
// costs (65) is held back.
Season CareerSeason() {
  // FleetMask holds one bit per owned vehicle and 1 is vehicle 0 alone. NextId starts past the ids
  // that the tests pick by hand. Cash keeps its default of 1450, which the freelancer test relies
  // on.
  Season s;
  s.Career = true;
  s.Day = 5;
  s.FleetMask = 1;
  s.NextId = 100;
  return s;
}

// Ids restart at 50 on every call, so calling this twice repeats an id. Tests that do so depend
// only on how many jobs have been returned; don't look these jobs up by id.
void ReturnJobs(Season& s, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) AddJob(s, 50 + i, Stage::Returned);
}

// The van is vehicle 2, so owning it next to vehicle 0 gives mask 1 + 4 = 5. A second van, a
// warehouse, or a production that was booked or returned each bring it along; an offer or a missed
// production does not.
TEST(GarageCareer, TakeOverWithVansOwnsAndSelectsTheVan) {
  struct Case {
    std::int32_t vans;
    bool warehouse;
    Stage production;
    std::int32_t mask, selected;
  };
  const Case cases[] = {
      {1, false, Stage::Offer, 1, 0},  {2, false, Stage::Offer, 5, 2},  {1, true, Stage::Offer, 5, 2},
      {1, false, Stage::Missed, 1, 0}, {1, false, Stage::Booked, 5, 2}, {1, false, Stage::Returned, 5, 2},
  };
  for (const Case& c : cases) {
    Season s;
    s.Day = 3;
    s.Vans = c.vans;
    s.HasWarehouse = c.warehouse;
    s.NextId = 100;
    AddJob(s, 1, c.production);
    s.EnterGarageCareer();
    EXPECT_TRUE(s.Career);
    EXPECT_EQ(s.FleetMask, c.mask) << c.vans << " " << c.warehouse << " " << static_cast<int>(c.production);
    EXPECT_EQ(s.SelectedVehicle, c.selected);
  }
  Season pickupOnly;
  pickupOnly.Day = 3;
  AddJob(pickupOnly, 1, Stage::Away, true);
  pickupOnly.EnterGarageCareer();
  EXPECT_EQ(pickupOnly.FleetMask, 1) << "a pickup needs no van";
}

// Vans = 2 would give mask 5 and selection 2 if the takeover ran afresh, as the table above shows.
// Mask 3 and selection 1 surviving therefore prove that the second call leaves the fleet alone.
TEST(GarageCareer, TakingOverTwiceKeepsTheFleet) {
  Season s;
  s.Day = 3;
  s.EnterGarageCareer();
  s.FleetMask = 3;
  s.SelectedVehicle = 1;
  s.Vans = 2;
  s.EnterGarageCareer();
  EXPECT_EQ(s.FleetMask, 3);
  EXPECT_EQ(s.SelectedVehicle, 1);
}

// Request 2 is the one booking that goes: a pickup, still an offer, without a quote and not the
// opening pickup. Each of the others differs from it in one of these points and stays. The rule
// also lapses once the opening call is made or day 2 has come.
TEST(GarageCareer, BeforeTheOpeningCallUnquotedPickupRequestsGo) {
  Season s;
  s.NextId = 100;
  Booking* production = AddJob(s, 1, Stage::Offer);
  AddJob(s, 2, Stage::Offer, true);
  Booking* quoted = AddJob(s, 3, Stage::Offer, true);
  quoted->QuoteDay = 1;
  Booking* opening = AddJob(s, 4, Stage::Offer, true);
  opening->OpeningPickup = true;
  Booking* taken = AddJob(s, 5, Stage::Booked, true);
  s.EnterGarageCareer();
  // Comparing pointers instead of ids also shows that the surviving bookings are the same objects,
  // so pointers held from before the takeover stay valid.
  EXPECT_EQ(s.Find(1), production);
  EXPECT_EQ(s.Find(2), nullptr);
  EXPECT_EQ(s.Find(3), quoted);
  EXPECT_EQ(s.Find(4), opening);
  EXPECT_EQ(s.Find(5), taken);

  Season after;
  after.OpeningCallMade = true;
  AddJob(after, 2, Stage::Offer, true);
  after.EnterGarageCareer();
  EXPECT_NE(after.Find(2), nullptr);

  Season later;
  later.Day = 2;
  AddJob(later, 2, Stage::Offer, true);
  later.EnterGarageCareer();
  EXPECT_NE(later.Find(2), nullptr);
}

// The offers of a new season don't call for a van, so the mask stays 1. Each production must be
// dated after day 1; pickups are exempt.
TEST(GarageCareer, NewSeasonTakenOverDatesItsProductions) {
  Season s = Season::New(77);
  s.EnterGarageCareer();
  EXPECT_TRUE(s.Career);
  EXPECT_EQ(s.FleetMask, 1);
  for (const auto& j : s.Jobs) {
    if (!j->IsPickup) {
      EXPECT_GT(j->ServiceDay, 1) << j->Title;
    }
  }
}

TEST(Vehicles, ChooseOwnedForFreeBuyTheRest) {
  Season s = CareerSeason();
  ExpectRefused(
      s, [&] { return s.ChooseVehicle(0); }, "already selected");
  // The index becomes a bit position in FleetMask, so its range has to be checked before any
  // shift: shifting by a negative count is undefined.
  ExpectRefused(
      s, [&] { return s.ChooseVehicle(-1); }, "no such vehicle");
  ExpectRefused(
      s, [&] { return s.ChooseVehicle(5); }, "no such vehicle");
  // The price is 520 and 65 must remain. With 584 only 64 would be left, which is refused; 585
  // leaves exactly 65 and passes.
  s.Cash = 520 + 64;
  ExpectRefused(
      s, [&] { return s.ChooseVehicle(1); }, "cash held back");
  s.Cash = 520 + 65;
  ASSERT_TRUE(s.ChooseVehicle(1));
  EXPECT_EQ(s.Cash, 65);
  EXPECT_EQ(s.Expenses, 520);
  EXPECT_EQ(s.FleetMask, 3);
  EXPECT_EQ(s.SelectedVehicle, 1);
  EXPECT_EQ(s.Journal[0], "D05   Auto met aanhanger gekocht.");
  ASSERT_TRUE(s.ChooseVehicle(0));
  EXPECT_EQ(s.SelectedVehicle, 0);
  EXPECT_EQ(s.Cash, 65) << "an owned vehicle costs nothing";
  // Choosing an owned vehicle writes no journal line, so the purchase is still the only entry.
  EXPECT_EQ(s.Journal.size(), 1u);
}

TEST(Vehicles, RefusedOutsideTheCareerDuringAProductionOrAfterTheSeason) {
  Season desk;
  desk.FleetMask = 5;
  ExpectRefused(
      desk, [&] { return desk.ChooseVehicle(2); }, "desk mode");

  Season s = CareerSeason();
  // Vehicle 2 is owned already (bit 4 of 5), so neither price nor cash can be the cause of the
  // refusals below.
  s.FleetMask = 5;
  Booking* p = AddJob(s, 1, Stage::Booked);
  p->Production = ProductionStep::Loading;
  ExpectRefused(
      s, [&] { return s.ChooseVehicle(2); }, "a production is running");
  // The production is cleared first, so that the finished season is the only thing left to refuse
  // the choice.
  p->Production = ProductionStep::None;
  s.Finished = true;
  ExpectRefused(
      s, [&] { return s.ChooseVehicle(2); }, "season over");
}

TEST(Staff, NeedsAReturnedJobFirst) {
  Season s = CareerSeason();
  EXPECT_FALSE(s.StaffUnlocked());
  ExpectRefused(
      s, [&] { return s.AssignWorker(1, true); }, "nothing returned yet");
  ReturnJobs(s, 1);
  EXPECT_TRUE(s.StaffUnlocked());
  // Roles run from 0 to 2 and are stored as bits 1, 2 and 4. INT_MAX stands for values that no
  // shift could take.
  for (std::int32_t role : {-1, 3, INT_MAX})
    ExpectRefused(
        s, [&] { return s.AssignWorker(role, true); }, "no such role");
  Season desk;
  ReturnJobs(desk, 1);
  ExpectRefused(
      desk, [&] { return desk.AssignWorker(1, true); }, "desk mode");
}

// Hiring costs three day wages at once, 3 × 30 = 90, and the reserve is reckoned with the new wage
// included: 65 + 30 = 95. So 184 is refused and 185 is just enough, leaving 95. Role 1 is stored
// as bit 2 in Employees.
TEST(Staff, PermanentChauffeurCostsThreeDaysAndJoinsTheFixedCosts) {
  Season s = CareerSeason();
  ReturnJobs(s, 1);
  s.Cash = 90 + 94;  // the reserve then holds a day with the new salary: 65 + 30
  ExpectRefused(
      s, [&] { return s.AssignWorker(1, true); }, "reserve with the salary");
  s.Cash = 90 + 95;
  ASSERT_TRUE(s.AssignWorker(1, true));
  EXPECT_EQ(s.Cash, 95);
  EXPECT_EQ(s.Employees, 2);
  EXPECT_EQ(s.Overhead(), 95);
  EXPECT_EQ(s.Journal[0], "D05   Chauffeur in dienst. Dagloon \u20ac 30.");
  s.Cash = 5000;
  ExpectRefused(
      s, [&] { return s.AssignWorker(1, true); }, "employed already");
  // A running production is added so that its absence can't explain why the freelancer is refused.
  Booking* p = AddJob(s, 1, Stage::Away);
  p->Production = ProductionStep::Outbound;
  ExpectRefused(
      s, [&] { return s.AssignWorker(1, false); }, "employed, so no freelancer");
}

// A freelancer is stored on the production, as bit 4 for role 2, and not in Employees, so the
// fixed costs stay at 65. The 95 paid here is the one-time hiring price; it merely equals the
// fixed costs of the chauffeur test.
TEST(Staff, FreelancerJoinsTheRunningProductionOnce) {
  Season s = CareerSeason();
  ReturnJobs(s, 1);
  ExpectRefused(
      s, [&] { return s.AssignWorker(2, false); }, "no production running");
  Booking* p = AddJob(s, 1, Stage::Booked);
  p->Production = ProductionStep::Loading;
  p->Title = "Zondagsjazz";
  ASSERT_TRUE(s.AssignWorker(2, false));
  EXPECT_EQ(p->Freelancers, 4);
  EXPECT_EQ(s.Employees, 0);
  EXPECT_EQ(s.Cash, 1450 - 95);
  EXPECT_EQ(s.Overhead(), 65) << "no daily cost";
  EXPECT_EQ(s.Journal[0], "D05   Showtechnicus ingehuurd voor Zondagsjazz.");
  ExpectRefused(
      s, [&] { return s.AssignWorker(2, false); }, "hired already");
  // Role 0 has not been hired and the production still runs, which leaves the end of the season as
  // the only obstacle.
  s.Finished = true;
  ExpectRefused(
      s, [&] { return s.AssignWorker(0, false); }, "season over");
}

TEST(Premises, WarehouseAfterTwoReturnedJobsBringsASecondVan) {
  Season s = CareerSeason();
  ReturnJobs(s, 1);
  ExpectRefused(
      s, [&] { return s.OpenWarehouse(); }, "one returned job");
  ReturnJobs(s, 1);
  s.Cash = 850 + 89;  // the reserve holds a day with the second van: 65 + 25
  ExpectRefused(
      s, [&] { return s.OpenWarehouse(); }, "reserve with the second van");
  s.Cash = 850 + 90;
  ASSERT_TRUE(s.OpenWarehouse());
  EXPECT_TRUE(s.HasWarehouse);
  EXPECT_EQ(s.Cash, 90);
  // The three extra pieces are spread as one more of each kind.
  EXPECT_EQ(s.Stock, (std::vector<std::int32_t>{3, 4, 2}));
  EXPECT_EQ(s.Vans, 2);
  EXPECT_EQ(
      s.Journal[0],
      "D05   De garage is naar achteren uitgebouwd. De langere stellingen bieden ruimte voor drie extra "
      "verhuurstukken.");
  s.Cash = 5000;
  ExpectRefused(
      s, [&] { return s.OpenWarehouse(); }, "built already");
}

// With three vans the count stays at 3 and the reserve is today's fixed costs of 115. Cash of 964
// would leave 114 and is refused; 965 passes.
TEST(Premises, WarehouseWithVansAlreadyReservesNoExtraVan) {
  Season s = CareerSeason();
  ReturnJobs(s, 2);
  s.Vans = 3;  // one day of fixed costs: 75 + 45 − 5
  s.Cash = 850 + 114;
  ExpectRefused(
      s, [&] { return s.OpenWarehouse(); }, "cash held back");
  s.Cash = 850 + 115;
  ASSERT_TRUE(s.OpenWarehouse());
  EXPECT_EQ(s.Vans, 3);
}

TEST(Premises, WarehouseInTheDeskTooAndNeverPastAShortStockList) {
  Season s;
  ReturnJobs(s, 2);
  // A stock list with one kind gets its one entry raised from 1 to 2. The list must not grow, nor
  // may entries beyond its end be written.
  s.Stock = {1};
  ASSERT_TRUE(s.OpenWarehouse());
  EXPECT_EQ(s.Stock, (std::vector<std::int32_t>{2}));
}

TEST(Premises, CartNeedsTheWarehouse) {
  Season s = CareerSeason();
  ExpectRefused(
      s, [&] { return s.BuyCart(); }, "no warehouse");
  // The flag is set directly and not through OpenWarehouse, so no second van arrives and the
  // reserve stays at 65.
  s.HasWarehouse = true;
  s.Cash = 390 + 64;
  ExpectRefused(
      s, [&] { return s.BuyCart(); }, "cash held back");
  s.Cash = 390 + 65;
  ASSERT_TRUE(s.BuyCart());
  EXPECT_TRUE(s.HasCart);
  EXPECT_EQ(s.Cash, 65);
  EXPECT_EQ(s.Journal[0], "D05   Magazijnkar aangeschaft. Twee gelijke flightcases per looprit.");
  s.Cash = 5000;
  ExpectRefused(
      s, [&] { return s.BuyCart(); }, "bought already");
  // The cart is taken away again, otherwise owning it would already be reason enough to refuse.
  s.HasCart = false;
  s.Finished = true;
  ExpectRefused(
      s, [&] { return s.BuyCart(); }, "season over");
}

TEST(Specialties, OwnedBits) {
  Season s;
  s.SpecialtyStock = 2;
  const std::pair<std::int32_t, bool> cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}, {31, false}};
  for (auto [index, owned] : cases) EXPECT_EQ(s.OwnsSpecialty(index), owned) << index;
  // A stock of -1 has all bits set, yet index 2 is not owned: the index is checked against the two
  // existing items, not just against the mask.
  s.SpecialtyStock = -1;
  EXPECT_FALSE(s.OwnsSpecialty(2));
}

TEST(Specialties, ProjectorAfterThreeReturnedJobsAndNotOnTheLastDay) {
  Season s = CareerSeason();
  ReturnJobs(s, 2);
  ExpectRefused(
      s, [&] { return s.BuySpecialty(1); }, "two returned jobs");
  ReturnJobs(s, 1);
  // Three jobs are back and the default cash of 1450 covers 590 + 65, so only the day stands in
  // the way.
  s.Day = 14;
  ExpectRefused(
      s, [&] { return s.BuySpecialty(1); }, "last day");
  s.Day = 5;
  s.Cash = 590 + 64;
  ExpectRefused(
      s, [&] { return s.BuySpecialty(1); }, "cash held back");
  s.Cash = 590 + 65;
  // Counted right before the purchase, so the check below proves that buying adds exactly one
  // booking, at the end of the list.
  const std::size_t jobs = s.Jobs.size();
  ASSERT_TRUE(s.BuySpecialty(1));
  EXPECT_EQ(s.SpecialtyStock, 2);
  EXPECT_EQ(s.Cash, 65);
  ASSERT_EQ(s.Jobs.size(), jobs + 1) << "a request that needs it comes in";
  EXPECT_EQ(s.Jobs.back()->Specialty, 2);
  s.Cash = 5000;
  ExpectRefused(
      s, [&] { return s.BuySpecialty(1); }, "owned already");
}

TEST(Specialties, RefusedOutsideTheCareerOrOutOfRange) {
  Season desk;
  ReturnJobs(desk, 3);
  ExpectRefused(
      desk, [&] { return desk.BuySpecialty(0); }, "desk mode");
  Season s = CareerSeason();
  ReturnJobs(s, 3);
  // Index 2 is the first one past the two specialties.
  for (std::int32_t index : {-1, 2, INT_MIN})
    ExpectRefused(
        s, [&] { return s.BuySpecialty(index); }, "no such specialty");
  s.Finished = true;
  ExpectRefused(
      s, [&] { return s.BuySpecialty(0); }, "season over");
}

}  // namespace
}  // namespace lomberhal
