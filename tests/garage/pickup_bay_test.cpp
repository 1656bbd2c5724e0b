// The pickup bay on its own: who comes to the counter and when, the drive
// up and the walk in, leaving, the staged cases, the returned case on the
// trailer and in the customer's hands, and stored values out of range.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/rotation.h"
#include "pickup_rig.h"

namespace lomberhal::testing {
namespace {

constexpr glm::vec3 kParked{-5.88f, 0.055f, -3.83f};
constexpr glm::vec3 kPavement{-5.84f, 0.08f, -2.91f};

::testing::AssertionResult Close(glm::vec3 a, glm::vec3 b, float within = 1e-4f) {
  if (glm::length(a - b) <= within) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

glm::vec3 Forward(const engine::SceneObject& o) { return glm::normalize(glm::vec3(o.WorldMatrix()[2])); }

struct BayFixture : ::testing::Test {
  engine::Scene scene;
  PickupBay* bay = nullptr;
  std::unique_ptr<Booking> order, back;
  double minute = 100.0;

  void SetUp() override {
    bay = scene.Create("Afhaalbalie")->Add<PickupBay>();
    FurnishBay(scene, *bay);
  }
  glm::vec3 CounterSpot() const { return kBayHandover + PickupBay::CounterOffset; }
  Booking* Out() const { return order.get(); }
  Booking* Due() const { return back.get(); }
  double ReturnMinute() const { return back ? 120.0 : 0.0; }
  // Game minutes pass at normal speed (600 in 240 real seconds).
  void Pass(double minutes, bool restore = false) {
    minute += minutes;
    bay->Display(Out(), Due(), minute, ReturnMinute(), minutes / 2.5, restore);
  }
  void Look(bool restore = false) { bay->Display(Out(), Due(), minute, ReturnMinute(), 0.0, restore); }
};

// ---- Who comes ----------------------------------------------------------------------------

TEST_F(BayFixture, AReturnAndAPickupAtTheSameTimeSendTheReturnFirst) {
  order = PickupOrder(1, 120);
  back = ComingBack(2, 3, CollectionVehicle::Auto);
  minute = 105.0;
  Look();
  EXPECT_EQ(bay->Visitor, back.get());
  EXPECT_TRUE(bay->Returning);
}

TEST_F(BayFixture, TheEarlierPickupComesFirstAndTheReturnAfterItHasLeft) {
  order = PickupOrder(1, 110);
  back = ComingBack(2, 3, CollectionVehicle::Bestelbus);
  minute = 100.0;
  Look();
  ASSERT_EQ(bay->Visitor, order.get());
  EXPECT_FALSE(bay->Returning);
  Pass(10.0);
  Pass(11.0);
  EXPECT_TRUE(bay->AtCounter);

  // Handed over: the order is no longer the one being packed.
  order->Stage = Stage::Away;
  Booking* gone = order.release();
  Pass(0.0);
  EXPECT_TRUE(bay->Leaving());
  EXPECT_FALSE(bay->AtCounter);
  EXPECT_EQ(bay->Visitor, gone);  // still driving off
  Pass(2.5 * 7.2);                // 7.2 real seconds: walked back and driven off
  EXPECT_FALSE(bay->Leaving());
  // The next frame the return customer is chosen, in their own van.
  Pass(0.0);
  EXPECT_EQ(bay->Visitor, back.get());
  EXPECT_TRUE(bay->Returning);
  EXPECT_EQ(bay->DisplayedVehicle, CollectionVehicle::Bestelbus);
  delete gone;
}

TEST_F(BayFixture, NobodyComesMoreThanTwentyOneMinutesEarly) {
  order = PickupOrder(1, 150);
  minute = 128.0;
  Look();
  EXPECT_EQ(bay->Visitor, nullptr);
  EXPECT_FALSE(bay->vehicle->active);
  minute = 129.0;
  Look();
  EXPECT_EQ(bay->Visitor, order.get());
  EXPECT_TRUE(bay->vehicle->active);
  EXPECT_FALSE(bay->customer->active);
}

// ---- When they arrive -------------------------------------------------------------------------

TEST_F(BayFixture, LoadedThreeMinutesBeforeAPickupTheCarIsParkedAndTheCustomerOnTheWay) {
  order = PickupOrder(1, 150);
  minute = 147.0;
  Look(true);
  EXPECT_DOUBLE_EQ(bay->ArrivalUntil(), 3.0);
  EXPECT_TRUE(Close(bay->vehicle->position, kParked));
  ASSERT_TRUE(bay->customer->active);
  EXPECT_TRUE(Close(bay->customer->position, kPavement + 0.4f * (CounterSpot() - kPavement)));
  EXPECT_FALSE(bay->AtCounter);
}

TEST_F(BayFixture, ACustomerChosenLateStillTakesTheWholeApproach) {
  order = PickupOrder(1, 150);
  minute = 146.0;
  Look();
  EXPECT_DOUBLE_EQ(bay->ArrivalUntil(), PickupBay::ApproachMinutes);
  // The car starts at the beginning of the curve, not beside the pavement.
  EXPECT_TRUE(Close(bay->vehicle->position, {-24.0f, 0.055f, -9.75f}));
  for (int i = 0; i < 8; ++i) Pass(2.5);  // 20 game minutes
  EXPECT_FALSE(bay->AtCounter);
  EXPECT_NEAR(bay->ArrivalUntil(), 1.0, 1e-9);
  Pass(2.5);
  EXPECT_TRUE(bay->AtCounter);
  EXPECT_TRUE(Close(bay->vehicle->position, kParked));
  EXPECT_TRUE(Close(bay->customer->position, CounterSpot()));
  // Arrived, the customer faces the counter with the legs still.
  EXPECT_TRUE(Close(Forward(*bay->customer), {0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(bay->leftLeg->rotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(BayFixture, BackFromBeingAwayACustomerOnTheWayIsWhereTheClockSays) {
  order = PickupOrder(1, 150);
  minute = 146.0;
  Look();
  Pass(2.5);
  EXPECT_FALSE(bay->AtCounter);
  minute = 170.0;  // the offline shift ran the clock on
  Look(true);
  EXPECT_DOUBLE_EQ(bay->ArrivalUntil(), 0.0);
  EXPECT_TRUE(bay->AtCounter);
  EXPECT_TRUE(Close(bay->customer->position, CounterSpot()));
}

TEST_F(BayFixture, AReturnAlreadyOnTheCounterShowsItsCustomerThereAtOnce) {
  back = ComingBack(2, 3, CollectionVehicle::Auto);
  back->Stage = Stage::Inspection;
  back->InspectedCount = 1;
  minute = 0.0;  // long before the appointment: the inspection is under way
  Look(true);
  EXPECT_TRUE(bay->AtCounter);
  EXPECT_TRUE(Close(bay->customer->position, CounterSpot()));
  EXPECT_TRUE(Close(bay->vehicle->position, kParked));
  // Four cases in the kit, one tested: three still stand on the counter.
  EXPECT_EQ(bay->StagedShown(), 3);
  EXPECT_FALSE(bay->returnCase->active);
}

TEST_F(BayFixture, TheTrailersReturnedCaseRidesOnTheTrailerThenInTheCustomersHands) {
  back = ComingBack(2, 3, CollectionVehicle::Aanhanger);
  minute = 99.0;
  Look();
  ASSERT_EQ(bay->Visitor, back.get());
  EXPECT_TRUE(bay->bodies[1]->active);
  EXPECT_FALSE(bay->bodies[0]->active);
  EXPECT_FALSE(bay->bodies[2]->active);
  Pass(6.0);  // 15 minutes to go
  EXPECT_TRUE(bay->returnCase->active);
  EXPECT_EQ(bay->returnCase->Parent(), bay->trailer);
  EXPECT_TRUE(Close(bay->returnCase->position, {0.0f, 0.4f, -1.46f}));
  Pass(12.0);  // 3 to go
  EXPECT_TRUE(bay->returnCase->active);
  EXPECT_EQ(bay->returnCase->Parent(), bay->customer);
  EXPECT_TRUE(Close(bay->returnCase->position, {0.27f, 0.31f, 0.26f}));
  Pass(3.0);
  EXPECT_TRUE(bay->AtCounter);
  EXPECT_FALSE(bay->returnCase->active);  // the staged cases stand for it now
}

TEST_F(BayFixture, BusinessCustomersWearTheJacketAndCarryTheFolder) {
  for (const bool business : {false, true}) {
    bay->ResetBay();
    order = PickupOrder(1, 110);
    order->IsBusiness = business;
    Look();
    EXPECT_EQ(bay->folder->active, business);
    EXPECT_EQ(bay->companyJacket->active, business);
    EXPECT_EQ(bay->privateJacket->active, !business);
  }
}

// ---- Leaving ------------------------------------------------------------------------------------

TEST_F(BayFixture, TheCustomerWalksBackThenTheVehicleDrivesOffAndTheBayEmpties) {
  order = PickupOrder(1, 100);
  Look(true);
  ASSERT_TRUE(bay->AtCounter);
  const glm::vec3 from = bay->customer->position;
  bay->Leave();
  EXPECT_TRUE(bay->Leaving());
  // Handed over: nothing is packed for the counter any more.
  bay->Display(nullptr, nullptr, minute, 0.0, 0.55, false);
  EXPECT_TRUE(Close(bay->customer->position, from + 0.5f * (kPavement - from)));
  EXPECT_NE(bay->leftLeg->rotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  bay->Display(nullptr, nullptr, minute, 0.0, 0.55 + 3.0, false);  // halfway along the exit
  EXPECT_FALSE(bay->customer->active);
  EXPECT_TRUE(bay->vehicle->active);
  EXPECT_GT(glm::length(bay->vehicle->position - kParked), 1.0f);
  bay->Display(nullptr, nullptr, minute, 0.0, 3.0, false);
  EXPECT_FALSE(bay->Leaving());
  EXPECT_EQ(bay->Visitor, nullptr);
  EXPECT_FALSE(bay->vehicle->active);
  EXPECT_EQ(bay->StagedShown(), 0);
}

TEST_F(BayFixture, LeaveDoesNothingWithTheVehicleHidden) {
  bay->Leave();
  EXPECT_FALSE(bay->Leaving());
}

// ---- Curves and legs ------------------------------------------------------------------------------

TEST_F(BayFixture, DriveFollowsTheCubicCurveAndTheTrailerLagsBehind) {
  order = PickupOrder(1, 110, CollectionVehicle::Aanhanger);
  Look();
  const glm::vec3 a{0, 0, 0}, b{4, 0, 0}, c{4, 0, 4}, d{8, 0, 4};
  bay->Drive(a, b, c, d, 0.5);
  EXPECT_TRUE(Close(bay->vehicle->position, (a + 3.0f * b + 3.0f * c + d) / 8.0f));
  // Tangent at 0.5: 0.25 (b − a) + 0.5 (c − b) + 0.25 (d − c) = (2, 0, 2).
  EXPECT_TRUE(Close(Forward(*bay->vehicle), glm::normalize(glm::vec3(2, 0, 2))));
  const float u = 0.58f, t = 0.42f;
  const glm::vec3 lag = u * u * (b - a) + 2 * u * t * (c - b) + t * t * (d - c);
  EXPECT_TRUE(Close(Forward(*bay->trailer), glm::normalize(lag), 1e-3f));
  // At the start the trailer looks along the curve's first tangent.
  bay->Drive(a, b, c, d, 0.0);
  EXPECT_TRUE(Close(Forward(*bay->trailer), {1, 0, 0}, 1e-3f));
}

TEST_F(BayFixture, PersonLooksAlongTheGroundAndSwingsTheLegsOnlyWhileWalking) {
  bay->Person({1, 0, 2}, {3, 5, 4}, 1.0, true);
  EXPECT_TRUE(Close(bay->customer->position, {1, 0, 2}));
  EXPECT_TRUE(Close(Forward(*bay->customer), {0.6f, 0.0f, 0.8f}));
  const float swing = 22.0f * std::sin(1.0f);
  const glm::quat left = bay->leftLeg->rotation, right = bay->rightLeg->rotation;
  EXPECT_NEAR(glm::dot(left, engine::Euler(swing, 0.0f)), 1.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(right, engine::Euler(-swing, 0.0f)), 1.0f, 1e-5f);
  bay->Person({1, 0, 2}, {0, 1, 0}, 1.0, false);  // straight up: no turn
  EXPECT_TRUE(Close(Forward(*bay->customer), {0.6f, 0.0f, 0.8f}));
  EXPECT_EQ(bay->leftLeg->rotation, engine::Euler(0.0f, 0.0f));
}

// ---- Stored values out of range --------------------------------------------------------------------

TEST_F(BayFixture, StagedCasesShownAreBoundedToTheCounter) {
  struct Case {
    std::vector<std::int32_t> loaded;
    int shown;
  };
  const Case cases[] = {{{2, 1, 0}, 3}, {{100000, 0, 0}, 6}, {{-5, 0, 0}, 0}, {{2147483647, 2147483647, 1}, 6}};
  for (const Case& c : cases) {
    bay->ResetBay();
    order = PickupOrder(1, 110);
    order->Loaded = c.loaded;
    Look();
    EXPECT_EQ(bay->StagedShown(), c.shown);
    int active = 0;
    for (const engine::SceneObject* s : bay->stagedCases) active += s->active;
    EXPECT_EQ(active, c.shown);
  }
}

TEST_F(BayFixture, AReturnAtTheCounterWithDamagedCountsStagesWhatTheCounterHolds) {
  struct Case {
    std::vector<std::int32_t> kit;
    std::int32_t inspected;
    int shown;
  };
  const Case cases[] = {{{2, 1, 1}, 0, 4}, {{2, 1, 1}, 50, 0}, {{2, 1, 1}, -40, 6}, {{900, 0, 0}, 1, 6}};
  for (const Case& c : cases) {
    bay->ResetBay();
    back = ComingBack(2, 3, CollectionVehicle::Auto, c.kit);
    back->Stage = Stage::Inspection;
    back->InspectedCount = c.inspected;
    Look(true);
    ASSERT_TRUE(bay->AtCounter);
    EXPECT_EQ(bay->StagedShown(), c.shown);
  }
}

TEST_F(BayFixture, AVehicleOutsideTheCatalogueShowsTheNearestBody) {
  order = PickupOrder(1, 110, static_cast<CollectionVehicle>(9));
  Look();
  EXPECT_EQ(bay->DisplayedVehicle, CollectionVehicle::Bestelbus);
  EXPECT_FALSE(bay->bodies[0]->active);
  EXPECT_FALSE(bay->bodies[1]->active);
  EXPECT_TRUE(bay->bodies[2]->active);
  bay->ResetBay();
  order->Vehicle = static_cast<CollectionVehicle>(-3);
  Look();
  EXPECT_EQ(bay->DisplayedVehicle, CollectionVehicle::Auto);
}

// ---- The returned case ---------------------------------------------------------------------------------

TEST(PickupBayCase, ABayWithoutAReturnCaseMakesOneFromTheFirstStagedCase) {
  engine::Scene scene;
  PickupBay* bay = scene.Create("Afhaalbalie")->Add<PickupBay>();
  FurnishBay(scene, *bay, false);
  scene.Create("Handvat", bay->stagedCases.front());
  ASSERT_EQ(bay->returnCase, nullptr);
  auto back = ComingBack(2, 3, CollectionVehicle::Auto);
  bay->Display(nullptr, back.get(), 118.0, 120.0, 0.0, true);
  ASSERT_NE(bay->returnCase, nullptr);
  EXPECT_EQ(bay->returnCase->Name(), "Flightcase van retourklant");
  EXPECT_EQ(bay->returnCase->Children().size(), 1u);  // a whole copy, handle and all
  // Two minutes out, the customer already carries it.
  EXPECT_TRUE(bay->returnCase->active);
  EXPECT_EQ(bay->returnCase->Parent(), bay->customer);
}

}  // namespace
}  // namespace lomberhal::testing
