// The production run: a whole garage production from the shelves to the van,
// over the road past the barriers, on stage and home again; the crew's own
// work; the fuel code; stage transitions of pickups and desk deliveries.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "model/season.h"

namespace lomberhal {
namespace {

// A garage-career day with one accepted production request: "Zondagsjazz",
// job 7, kit [2, 1, 0], 12 km away, on account for € 353, the van selected.
class ProductionRun : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Career = true;
    s.Day = 3;
    s.WorkMinutes = 60.0f;
    s.FleetMask = 5;
    s.SelectedVehicle = 2;
    s.Seed = 5;  // chosen so that of the three cases unloaded only the second is damaged
    auto b = std::make_unique<Booking>();
    b->Id = 7;
    b->Title = "Zondagsjazz";
    b->Place = "Dordrecht";
    b->Client = "Jazzwerf";
    b->Kit = {2, 1, 0};
    b->Distance = 12;
    b->Fee = 353;
    b->ReferenceFee = 353;
    b->Nights = 1;
    b->Created = 3;
    b->QuoteDay = 3;
    b->Reply = QuoteReply::Accepted;
    j = b.get();
    s.Jobs.push_back(std::move(b));
  }

  // Packs the van by hand and seals it.
  void LoadAndPack() {
    ASSERT_TRUE(s.Transition(j, false));
    ASSERT_TRUE(s.Unload(j, 0, 1));
    ASSERT_TRUE(s.Unload(j, 0, 1));
    ASSERT_TRUE(s.Unload(j, 1, 1));
    ASSERT_TRUE(s.Transition(j, false));
  }

  // Puts the job straight into a step of the run.
  void EnterStep(ProductionStep step) {
    j->Stage = Stage::Away;
    j->Due = s.Day + j->Nights;
    s.BeginStep(j, step);
  }

  Season s;
  Booking* j = nullptr;
};

TEST_F(ProductionRun, WalksFromTheShelvesToTheStageAndHome) {
  // Booked on its work day: the run starts at the shelves with the van.
  ASSERT_TRUE(s.Transition(j, false));
  EXPECT_EQ(j->Stage, Stage::Booked);
  EXPECT_EQ(j->Production, ProductionStep::Loading);
  EXPECT_EQ(j->Transport, 2);
  EXPECT_EQ(s.ActiveProduction(), j);
  EXPECT_EQ(s.Journal.front(), "D03   Zondagsjazz geboekt. Materiaal gereserveerd.");

  // Not sealed before every case is on the load floor.
  ASSERT_TRUE(s.Unload(j, 0, 1));
  ASSERT_TRUE(s.Unload(j, 0, 1));
  EXPECT_FALSE(s.Transition(j, false));
  ASSERT_TRUE(s.Unload(j, 1, 1));
  ASSERT_TRUE(s.Transition(j, false));
  EXPECT_EQ(j->Stage, Stage::Packed);
  EXPECT_EQ(s.Crew, 1);
  EXPECT_EQ(s.Journal.front(), "D03   De flightcases voor Zondagsjazz staan klaar.");

  // Departure: the van's trip is 2 × 6 + 12 × 2 + 18 = 54.
  ASSERT_TRUE(s.Transition(j, false));
  EXPECT_EQ(j->Stage, Stage::Away);
  EXPECT_EQ(j->Due, 4);
  EXPECT_EQ(j->Production, ProductionStep::Outbound);
  EXPECT_EQ(s.Cash, 1450 - 54);
  EXPECT_EQ(s.Expenses, 54);
  EXPECT_EQ(s.Trips, 0);
  EXPECT_EQ(s.Journal.front(), "D03   Bestelbus vertrokken naar Dordrecht.");

  // Barriers at 4 and 8 km; going out, job 7 finds lane 1 and then lane 2 blocked.
  EXPECT_FALSE(s.Drive(j, 5.0f, 1));
  EXPECT_FLOAT_EQ(j->RouteKm, 4.0f);
  EXPECT_EQ(j->RoadGate, 0);
  EXPECT_TRUE(s.Drive(j, 5.0f, 0));
  EXPECT_FLOAT_EQ(j->RouteKm, 9.0f);
  EXPECT_EQ(j->RoadGate, 2);
  EXPECT_TRUE(s.Drive(j, 10.0f, 2));
  EXPECT_EQ(j->Production, ProductionStep::Setup);
  EXPECT_EQ(j->RouteKm, 0.0f);
  EXPECT_EQ(j->RoadLane, 1);

  // Three set-up actions, the three cues of the one show, two strike actions.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.ProductionAction(j));
  EXPECT_EQ(j->Production, ProductionStep::Show);
  for (int cue = 0; cue < 3; ++cue) {
    EXPECT_EQ(j->Operations, cue);
    ASSERT_TRUE(s.ProductionAction(j));
  }
  EXPECT_EQ(j->Performances, 1);
  EXPECT_EQ(j->LastShowDay, 3);
  EXPECT_EQ(j->Production, ProductionStep::Strike);
  ASSERT_TRUE(s.ProductionAction(j));
  EXPECT_EQ(j->Production, ProductionStep::Strike);
  ASSERT_TRUE(s.ProductionAction(j));
  EXPECT_EQ(j->Production, ProductionStep::Inbound);

  // Coming home the barriers sit in lanes 2 and 0; lane 1 passes both in one go.
  EXPECT_TRUE(s.Drive(j, 30.0f, 1));
  EXPECT_EQ(j->Production, ProductionStep::Unloading);

  // Every case is tested as it comes off; the second one is damaged.
  ASSERT_TRUE(s.ProductionAction(j));
  EXPECT_EQ(s.Broken, (std::vector<std::int32_t>{0, 0, 0}));
  ASSERT_TRUE(s.ProductionAction(j));
  EXPECT_EQ(s.Broken, (std::vector<std::int32_t>{1, 0, 0}));
  EXPECT_EQ(j->InspectedCount, 2);
  EXPECT_EQ(j->Stage, Stage::Away);
  ASSERT_TRUE(s.ProductionAction(j));

  EXPECT_EQ(j->Stage, Stage::Returned);
  EXPECT_EQ(j->Production, ProductionStep::Complete);
  EXPECT_EQ(j->Due, 3);
  EXPECT_EQ(j->DamageCount, 1);
  EXPECT_EQ(j->InspectedCount, 3);
  EXPECT_FALSE(j->Paid);  // on account: the invoice follows
  EXPECT_EQ(s.Cash, 1450 - 54);
  EXPECT_EQ(s.Reputation, 50);
  EXPECT_EQ(s.Journal.front(), "D03   Zondagsjazz afgerond. Te factureren € 353. Defecten: 1.");
  EXPECT_EQ(s.ActiveProduction(), nullptr);
  EXPECT_FALSE(s.ProductionAction(j));
}

TEST_F(ProductionRun, AnOfferForALaterDayIsScheduledQuietly) {
  j->ServiceDay = 5;
  const std::size_t lines = s.Journal.size();
  ASSERT_TRUE(s.Transition(j, true));
  EXPECT_EQ(j->Stage, Stage::Scheduled);
  EXPECT_EQ(j->Production, ProductionStep::None);
  EXPECT_EQ(j->Transport, 2);
  EXPECT_EQ(j->PlannedDay, 5);
  EXPECT_EQ(j->PlannedMinute, 60);  // 09:00 on a day still ahead
  EXPECT_EQ(s.Journal.size(), lines);
}

TEST_F(ProductionRun, RefusalsChangeNothing) {
  j->Reply = QuoteReply::Waiting;
  Season before = s;
  EXPECT_FALSE(s.Transition(j, true));  // the customer is still reading the quote
  EXPECT_TRUE(Identical(before, s));

  j->Reply = QuoteReply::None;
  j->QuoteDay = 0;
  before = s;
  EXPECT_FALSE(s.Transition(j, true));  // never quoted
  EXPECT_FALSE(s.Transition(nullptr, true));
  Booking stranger = *j;
  EXPECT_FALSE(s.Transition(&stranger, true));
  EXPECT_TRUE(Identical(before, s));

  j->QuoteDay = 3;
  LoadAndPack();
  before = s;
  EXPECT_FALSE(s.Drive(j, 1.0f, 0));  // not on the road yet
  EXPECT_FALSE(s.ProductionAction(j));
  s.Finished = true;
  EXPECT_FALSE(s.Transition(j, true));
  s.Finished = false;
  EXPECT_TRUE(Identical(before, s));
}

TEST_F(ProductionRun, UnloadCarriesOneCaseOrTwoWithTheCart) {
  ASSERT_TRUE(s.Transition(j, false));
  Booking stranger = *j;
  Season before = s;
  EXPECT_FALSE(s.Unload(j, 0, 2));  // two cases need the cart
  EXPECT_FALSE(s.Unload(j, 0, 0));
  EXPECT_FALSE(s.Unload(j, 2, 1));  // not in the kit
  EXPECT_FALSE(s.Unload(j, 3, 1));
  EXPECT_FALSE(s.Unload(j, -1, 1));
  EXPECT_FALSE(s.Unload(nullptr, 0, 1));
  EXPECT_FALSE(s.Unload(&stranger, 0, 1));
  s.Finished = true;
  EXPECT_FALSE(s.Unload(j, 0, 1));
  s.Finished = false;
  EXPECT_TRUE(Identical(before, s));

  s.HasCart = true;
  EXPECT_FALSE(s.Unload(j, 0, 3));
  EXPECT_FALSE(s.Unload(j, 1, 2));  // more than the kit holds
  EXPECT_TRUE(s.Unload(j, 0, 2));
  EXPECT_EQ(j->Loaded, (std::vector<std::int32_t>{2, 0, 0}));
  EXPECT_FALSE(s.Unload(j, 0, 1));

  // A stored booking whose load list is short is refused, never written past.
  j->Loaded = {2};
  EXPECT_FALSE(s.Unload(j, 1, 1));
  EXPECT_EQ(j->Loaded.size(), 1u);
}

TEST_F(ProductionRun, BarriersStopTheVehicleInTheBlockedLane) {
  // 20 km: barriers at 20/3 and 40/3 km. Job 7 going out: lane 1, then lane 2.
  j->Distance = 20;
  EnterStep(ProductionStep::Outbound);
  struct Leg {
    float km;
    std::int32_t lane;
    bool result;
    float routeKm;
    std::int32_t gate;
  };
  const Leg legs[] = {
      {10.0f, 1, false, 20.0f / 3.0f, 0},    // stops exactly at the first barrier
      {0.5f, 1, false, 20.0f / 3.0f, 0},     // still blocked there
      {10.0f, 2, false, 40.0f / 3.0f, 1},    // passes the first, stopped by the second in the same call
      {1.0f, 0, true, 40.0f / 3.0f + 1, 2},  // lane 0 is free at the second
  };
  for (const Leg& leg : legs) {
    EXPECT_EQ(s.Drive(j, leg.km, leg.lane), leg.result) << leg.km << " in lane " << leg.lane;
    EXPECT_FLOAT_EQ(j->RouteKm, leg.routeKm);
    EXPECT_EQ(j->RoadGate, leg.gate);
    EXPECT_EQ(j->RoadLane, leg.lane);
  }
  EXPECT_TRUE(s.Drive(j, 100.0f, 1));
  EXPECT_EQ(j->Production, ProductionStep::Setup);
}

TEST_F(ProductionRun, OneDriveInFreeLanesPassesBothBarriers) {
  j->Distance = 20;
  EnterStep(ProductionStep::Outbound);
  EXPECT_TRUE(s.Drive(j, 25.0f, 0));  // lane 0 is free at both barriers of job 7
  EXPECT_EQ(j->Production, ProductionStep::Setup);
}

TEST_F(ProductionRun, DriveRefusesBadInput) {
  EnterStep(ProductionStep::Outbound);
  const Season before = s;
  const float bad[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity()};
  for (float km : bad) EXPECT_FALSE(s.Drive(j, km, 0)) << km;
  EXPECT_FALSE(s.Drive(j, 1.0f, 3));
  EXPECT_FALSE(s.Drive(j, 1.0f, -1));
  EXPECT_FALSE(s.Drive(nullptr, 1.0f, 0));
  s.ClockPaused = true;
  EXPECT_FALSE(s.Drive(j, 1.0f, 0));
  s.ClockPaused = false;
  EXPECT_TRUE(Identical(before, s));
}

TEST_F(ProductionRun, ADamagedGateCountDoesNotHangTheDrive) {
  EnterStep(ProductionStep::Outbound);
  j->RoadGate = INT_MIN;
  j->Id = INT_MAX;  // the lane arithmetic must not overflow either
  s.Drive(j, 100.0f, 0);
  EXPECT_GE(j->RoadGate, 0);
}

TEST_F(ProductionRun, ATwoNightProductionWaitsForTheNextDay) {
  j->Nights = 2;
  EnterStep(ProductionStep::Show);
  for (int cue = 0; cue < 3; ++cue) ASSERT_TRUE(s.ProductionAction(j));
  EXPECT_EQ(j->Performances, 1);
  EXPECT_EQ(j->Production, ProductionStep::Show);
  EXPECT_TRUE(s.BetweenShows(j));
  const Season before = s;
  EXPECT_FALSE(s.ProductionAction(j));
  EXPECT_TRUE(Identical(before, s));

  s.Day = 4;
  EXPECT_FALSE(s.BetweenShows(j));
  for (int cue = 0; cue < 3; ++cue) ASSERT_TRUE(s.ProductionAction(j));
  EXPECT_EQ(j->Performances, 2);
  EXPECT_EQ(j->Production, ProductionStep::Strike);
}

TEST_F(ProductionRun, TheLastDayDoesNotHoldTheShowBack) {
  s.Day = 14;
  j->Nights = 3;
  EnterStep(ProductionStep::Show);
  j->LastShowDay = 14;
  EXPECT_FALSE(s.BetweenShows(j));
  EXPECT_TRUE(s.ProductionAction(j));
}

TEST_F(ProductionRun, AFuelCodePaysTheTripAndComesOffTheInvoice) {
  LoadAndPack();
  s.Cash = 40;
  EXPECT_TRUE(s.NeedsFuelCode(j));
  ASSERT_TRUE(s.RequestFuelCode(j));
  EXPECT_EQ(j->FuelCode, 54);
  EXPECT_EQ(s.Journal.front(), "D03   Jazzwerf stuurt een tankcode van € 54. Resterend € 299.");
  EXPECT_FALSE(s.NeedsFuelCode(j));
  EXPECT_FALSE(s.RequestFuelCode(j));

  ASSERT_TRUE(s.Transition(j, false));
  EXPECT_EQ(s.Cash, 40);
  EXPECT_EQ(s.Expenses, 0);

  s.BeginStep(j, ProductionStep::Unloading);
  j->Operations = 2;
  ASSERT_TRUE(s.ProductionAction(j));
  EXPECT_EQ(j->Stage, Stage::Returned);
  EXPECT_NE(s.Journal.front().find("afgerond. Te factureren € 299. Defecten: "), std::string::npos)
      << s.Journal.front();
}

TEST_F(ProductionRun, AFuelCodeIsOnlyForATripTheCashCannotPay) {
  LoadAndPack();
  s.Cash = 54;  // enough
  EXPECT_FALSE(s.NeedsFuelCode(j));
  s.Cash = 53;
  EXPECT_TRUE(s.NeedsFuelCode(j));
  j->Fee = 53;  // the fee would not cover it
  EXPECT_FALSE(s.NeedsFuelCode(j));
  j->Fee = 353;
  s.Career = false;
  EXPECT_FALSE(s.NeedsFuelCode(j));
  s.Career = true;
  EXPECT_FALSE(s.NeedsFuelCode(nullptr));
  s.Cash = 54;
  const Season rich = s;
  EXPECT_FALSE(s.RequestFuelCode(j));
  EXPECT_TRUE(Identical(rich, s));
}

TEST_F(ProductionRun, CompletionPaysAJobNotOnAccount) {
  j->ReferenceFee = 0;  // taken at list price without a quote round
  EnterStep(ProductionStep::Unloading);
  j->Operations = 2;
  ASSERT_TRUE(s.ProductionAction(j));
  EXPECT_TRUE(j->Paid);
  EXPECT_EQ(s.Cash, 1450 + 353);
  EXPECT_EQ(s.Income, 353);
  EXPECT_NE(s.Journal.front().find("Zondagsjazz afgerond. Ontvangen € 353. Defecten: "), std::string::npos);
}

TEST_F(ProductionRun, ReputationRewardsAndPenaltiesStayInRange) {
  struct Case {
    bool headliner;
    std::int32_t before, after;
  };
  const Case cases[] = {
      {false, 45, 50}, {true, 45, 57}, {true, 95, 100}, {false, 98, 100}, {false, 100, 100}};
  for (const Case& c : cases) {
    j->Headliner = c.headliner;
    j->Stage = Stage::Away;
    s.BeginStep(j, ProductionStep::Unloading);
    j->Operations = 2;
    s.Reputation = c.before;
    ASSERT_TRUE(s.ProductionAction(j));
    EXPECT_EQ(s.Reputation, c.after) << c.headliner << " from " << c.before;
  }

  const std::int32_t misses[][2] = {{45, 39}, {6, 0}, {3, 0}, {0, 0}, {INT_MIN, 0}};
  for (const auto& m : misses) {
    j->Stage = Stage::Booked;
    j->FuelCode = 54;
    s.Reputation = m[0];
    s.Miss(j);
    EXPECT_EQ(s.Reputation, m[1]) << m[0];
    EXPECT_EQ(j->Stage, Stage::Missed);
    EXPECT_EQ(j->FuelCode, 0);
  }
  EXPECT_EQ(s.Journal.front(), "D03   Levering gemist: Zondagsjazz. Reputatie −6.");
}

TEST_F(ProductionRun, StaffedFollowsTheRoleOfTheStep) {
  struct Case {
    ProductionStep step;
    std::int32_t bit;
  };
  const Case cases[] = {{ProductionStep::Loading, 1},  {ProductionStep::Outbound, 2},
                        {ProductionStep::Setup, 1},    {ProductionStep::Show, 4},
                        {ProductionStep::Strike, 1},   {ProductionStep::Inbound, 2},
                        {ProductionStep::Unloading, 1}};
  for (const Case& c : cases) {
    j->Production = c.step;
    for (std::int32_t mask = 0; mask < 8; ++mask) {
      s.Employees = mask;
      j->Freelancers = 0;
      EXPECT_EQ(s.Staffed(j), (mask & c.bit) != 0);
      s.Employees = 0;
      j->Freelancers = mask;
      EXPECT_EQ(s.Staffed(j), (mask & c.bit) != 0);
    }
  }
  EXPECT_FALSE(s.Staffed(nullptr));
}

TEST_F(ProductionRun, OnlyARunInProgressIsActive) {
  EXPECT_EQ(s.ActiveProduction(), nullptr);
  const ProductionStep off[] = {ProductionStep::None, ProductionStep::Complete,
                                static_cast<ProductionStep>(9), static_cast<ProductionStep>(-1)};
  for (ProductionStep step : off) {
    j->Production = step;
    EXPECT_EQ(s.ActiveProduction(), nullptr);
  }
  j->Production = ProductionStep::Strike;
  EXPECT_EQ(s.ActiveProduction(), j);
  j->Stage = Stage::Missed;
  EXPECT_EQ(s.ActiveProduction(), nullptr);

  EXPECT_TRUE(Season::AtGarage(nullptr));
  j->Production = ProductionStep::Loading;
  EXPECT_TRUE(Season::AtGarage(j));
  j->Production = ProductionStep::Unloading;
  EXPECT_TRUE(Season::AtGarage(j));
  j->Production = ProductionStep::Show;
  EXPECT_FALSE(Season::AtGarage(j));
}

// ---- The hired crew ----------------------------------------------------------

TEST_F(ProductionRun, TheCrewLoadsOneCaseEverySixMinutesAndSealsButNeverLeaves) {
  s.Employees = 1;  // a stagehand
  ASSERT_TRUE(s.Transition(j, false));
  s.CrewTick(3.0f);
  EXPECT_EQ(j->Loaded, (std::vector<std::int32_t>{0, 0, 0}));
  s.CrewTick(3.0f);
  EXPECT_EQ(j->Loaded, (std::vector<std::int32_t>{1, 0, 0}));
  EXPECT_EQ(j->CrewMinutes, 0.0f);
  s.CrewTick(7.0f);  // the excess over six is dropped
  EXPECT_EQ(j->Loaded, (std::vector<std::int32_t>{2, 0, 0}));
  EXPECT_EQ(j->CrewMinutes, 0.0f);

  // The player carrying a case for this job keeps the crew waiting.
  s.CarriedForBooking = 7;
  s.CrewTick(6.0f);
  EXPECT_EQ(j->Loaded, (std::vector<std::int32_t>{2, 0, 0}));
  s.CarriedForBooking = 0;
  s.CrewTick(6.0f);
  EXPECT_EQ(j->Loaded, (std::vector<std::int32_t>{2, 1, 0}));
  s.CrewTick(6.0f);
  EXPECT_EQ(j->Stage, Stage::Packed);
  s.CrewTick(60.0f);
  EXPECT_EQ(j->Stage, Stage::Packed);
}

TEST_F(ProductionRun, TheCrewDrivesInTheLaneAfterTheBlockedOne) {
  s.Employees = 2;  // a chauffeur
  EnterStep(ProductionStep::Outbound);
  // 12 km at 0.48 km a minute: about 25 minutes, never stopped by a barrier.
  for (int minute = 0; minute < 24; ++minute) s.CrewTick(1.0f);
  EXPECT_EQ(j->Production, ProductionStep::Outbound);
  EXPECT_EQ(j->RoadGate, 2);
  EXPECT_GT(j->RouteKm, 11.0f);
  s.CrewTick(1.0f);
  s.CrewTick(1.0f);
  EXPECT_EQ(j->Production, ProductionStep::Setup);
}

TEST_F(ProductionRun, TheCrewRunsTheShowAtTheCrewPace) {
  s.Employees = 1 | 4;  // stagehand and technician
  EnterStep(ProductionStep::Setup);
  float minutes = 0.0f;
  while (j->Production == ProductionStep::Setup && minutes < 100.0f) {
    s.CrewTick(3.0f);
    minutes += 3.0f;
  }
  EXPECT_EQ(minutes, 18.0f);
  while (j->Production == ProductionStep::Show && minutes < 100.0f) {
    s.CrewTick(3.0f);
    minutes += 3.0f;
  }
  EXPECT_EQ(minutes, 36.0f);
  EXPECT_EQ(j->Production, ProductionStep::Strike);
}

TEST_F(ProductionRun, TheCrewWaitsWhileThePlayerHoldsACaseFromTheVan) {
  s.Employees = 1;
  EnterStep(ProductionStep::Unloading);
  j->ReturnInHand = true;
  for (int i = 0; i < 10; ++i) s.CrewTick(6.0f);
  EXPECT_EQ(j->Operations, 0);
  j->ReturnInHand = false;
  s.CrewTick(6.0f);
  EXPECT_EQ(j->Operations, 1);
}

TEST_F(ProductionRun, WithoutTheRightCrewNothingMoves) {
  s.Employees = 2;  // only a chauffeur, the set-up needs a stagehand
  EnterStep(ProductionStep::Setup);
  const Season before = s;
  s.CrewTick(30.0f);
  s.CrewTick(std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(Identical(before, s));
}

// ---- Pickups and desk deliveries ---------------------------------------------

// A desk-mode job of today: a counter pickup for Fenne or the garden wedding
// in Delft, packed (every case loaded) or still a request.
Booking* AddDeskJob(Season& s, std::int32_t id, bool pickup, std::vector<std::int32_t> kit, Stage stage) {
  auto b = std::make_unique<Booking>();
  b->Id = id;
  b->IsPickup = pickup;
  b->Title = pickup ? "Verhuur Afhaalbalie" : "Tuinbruiloft";
  b->Client = pickup ? "Fenne" : "Atelier Bloem";
  b->Place = pickup ? "Afhaalbalie" : "Delft";
  b->Kit = kit;
  if (stage == Stage::Packed) b->Loaded = kit;
  b->Nights = 1;
  b->Created = s.Day;
  b->Stage = stage;
  Booking* j = b.get();
  s.Jobs.push_back(std::move(b));
  return j;
}

struct PickupWindowCase {
  bool business;
  std::int32_t lead;
  float clock;
  std::int32_t pickup, deadline;
};

TEST(PickupTransition, BookingSetsTheCollectionWindow) {
  const PickupWindowCase cases[] = {
      {false, 30, 127.8f, 157, 337},  // the clock minute is truncated
      {true, 30, 127.0f, 157, 367},
      {false, 40, 500.0f, 540, 600},  // the window closes at 18:00
      {true, 0, 0.0f, 0, 210},
  };
  for (const auto& c : cases) {
    Season s;
    s.WorkMinutes = c.clock;
    Booking* j = AddDeskJob(s, 4, true, {1, 0, 0}, Stage::Offer);
    j->IsBusiness = c.business;
    j->LeadMinutes = c.lead;
    ASSERT_TRUE(s.Transition(j, false)) << s.Block(j);
    EXPECT_EQ(j->Stage, Stage::Booked);
    EXPECT_EQ(j->PickupMinute, c.pickup);
    EXPECT_EQ(j->DeadlineMinute, c.deadline);
    EXPECT_EQ(s.Journal.front(), "D01   Verhuur Afhaalbalie geboekt. Materiaal gereserveerd.");
  }
}

class PickupHandover : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Day = 2;
    j = AddDeskJob(s, 5, true, {1, 1, 0}, Stage::Packed);
    j->Fee = 115;
    j->Nights = 2;
  }
  Season s;
  Booking* j = nullptr;
};

TEST_F(PickupHandover, APrivateCustomerPaysRentAndDeposit) {
  ASSERT_TRUE(s.Transition(j, false));
  EXPECT_EQ(j->Stage, Stage::Away);
  EXPECT_EQ(j->Due, 4);
  EXPECT_EQ(j->DepositReceived, 80);
  EXPECT_TRUE(j->Paid);
  EXPECT_EQ(s.Cash, 1450 + 115);  // the deposit is held apart
  EXPECT_EQ(s.Journal.front(), "D02   Fenne betaalt € 115 huur en € 80 borg. Retour op dag 4 om 09:00.");
}

TEST_F(PickupHandover, ABusinessOnAccountOnlyLeavesTheDeposit) {
  j->IsBusiness = true;
  j->ReferenceFee = 115;
  ASSERT_TRUE(s.Transition(j, false));
  EXPECT_FALSE(j->Paid);
  EXPECT_EQ(s.Cash, 1450);
  EXPECT_EQ(s.Journal.front(),
            "D02   Fenne huurt op factuur en betaalt € 80 borg. Retour op dag 4 om 11:00.");
}

TEST(DeskDelivery, LeavesAsAVanTripWithItsReturnDay) {
  Season s;
  s.Day = 2;
  Booking* j = AddDeskJob(s, 3, false, {1, 1, 0}, Stage::Packed);
  j->Distance = 15;
  j->Fee = 250;
  ASSERT_TRUE(s.Transition(j, true));
  EXPECT_EQ(j->Stage, Stage::Away);
  EXPECT_EQ(j->Production, ProductionStep::None);
  EXPECT_EQ(s.Trips, 1);
  EXPECT_EQ(s.Cash, 1450 - j->Travel());
  EXPECT_EQ(s.Journal.front(), "D02   Bus vertrokken naar Delft. Retour op dag 3.");
}

TEST_F(ProductionRun, AVehicleIndexOutsideTheFleetStillDeparts) {
  LoadAndPack();
  j->Transport = 42;
  ASSERT_TRUE(s.Transition(j, false));
  EXPECT_EQ(s.Journal.front(), "D03   Bus vertrokken naar Dordrecht.");
}

}  // namespace
}  // namespace lomberhal
