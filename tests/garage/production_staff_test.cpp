// The people and the band: the staff's waypoints through the garage and the
// house as a plain rule of start and target, staff walking at the clock's
// pace and sitting down at lunch, the crew shuttling between dock and shelf,
// and the band loop's length and first samples.
#include <gtest/gtest.h>

#include <cmath>

#include "garage/world/live_music.h"
#include "garage/world/staff_route.h"
#include "production_rig.h"

namespace lomberhal::testing {
namespace {

// ---- The staff's route ----------------------------------------------------------------------

// Follows the waypoints from `at` as a figure would, each reached in turn.
std::vector<glm::vec2> Route(glm::vec2 at, glm::vec2 target) {
  std::vector<glm::vec2> route;
  for (int i = 0; i < 12 && at != target; ++i) {
    at = StaffWaypoint(at, target);
    route.push_back(at);
  }
  return route;
}

struct RouteRow {
  const char* what;
  glm::vec2 from, target;
  std::vector<glm::vec2> route;
};

TEST(StaffRoute, EveryRouteGoesThroughTheDoorsNotTheWalls) {
  const glm::vec2 seat{9.68f, 3.27f}, idle{-4.7f, 1.95f};
  const RouteRow rows[] = {
      {"to lunch: out to the front, round the corner, in through the door, past the kitchen",
       {0.0f, 2.0f}, seat, {{0.0f, -0.65f}, {8.0f, -0.58f}, {8.0f, 0.68f}, {8.72f, 3.33f}, seat}},
      {"to the office seat at the front of the table", {-2.0f, -1.0f}, {10.14f, 1.69f},
       {{8.0f, -0.58f}, {8.0f, 0.68f}, {10.14f, 1.69f}}},
      {"from the right of the dock, straight to the corner", {2.0f, 1.0f}, seat,
       {{8.0f, -0.58f}, {8.0f, 0.68f}, {8.72f, 3.33f}, seat}},
      {"back from lunch: the kitchen way, the hall, the door, the garage front", seat, idle,
       {{8.7f, 3.31f}, {8.0f, 0.42f}, {8.0f, -0.63f}, {-2.3f, -0.62f}, idle}},
      {"from the dock round to the racks", {1.0f, -1.0f}, idle, {{-2.3f, -0.58f}, idle}},
      {"between the long racks by the cross aisle", {-3.0f, 7.4f}, {-1.0f, 7.4f},
       {{-3.0f, 4.48f}, {-1.0f, 4.4f}, {-1.0f, 7.4f}}},
      {"along one long rack", {-3.0f, 7.4f}, {-3.2f, 8.6f}, {{-3.2f, 8.6f}}},
  };
  for (const RouteRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(Route(row.from, row.target), row.route);
  }
}

TEST(StaffRoute, StaffWalkAtTheClocksPaceAndSitDownAtLunch) {
  ProductionRig rig;
  Season s = SeasonWithCash(2000);
  s.Employees = 1;  // a permanent stagehand
  s.FastClock = true;
  s.WorkMinutes = 271.0f;  // lunch
  rig.StoreSlot(Slot, s);
  GarageShift& g = rig.Play();
  engine::SceneObject* hand = g.scene.homeStaff[0];
  ASSERT_TRUE(hand->active);
  EXPECT_FALSE(g.scene.homeStaff[1]->active) << "only the staff employed";
  hand->position = {0.0f, 0.085f, 2.0f};
  rig.Frame();
  rig.Frame();
  const glm::vec3 before = hand->position;
  rig.Frame();
  EXPECT_NEAR(glm::distance(hand->position, before), 12.6f / 45.0f, 0.01f) << "12.6 units a second at 3×";
  EXPECT_FLOAT_EQ(hand->position.y, 0.085f);

  rig.PressKey(engine::Key::Space);
  const glm::vec3 paused = hand->position;
  rig.Frame();
  EXPECT_EQ(hand->position, paused) << "paused, they stand still";
  rig.PressKey(engine::Key::Space);

  for (int i = 0; i < 100; ++i) rig.Frame();  // some 16 units, well within the lunch
  EXPECT_EQ(hand->position, glm::vec3(9.68f, -0.08f, 3.27f)) << "seated at the kitchen table";
  const glm::vec3 facing = engine::ForwardOf(hand->rotation);
  EXPECT_NEAR(facing.z, -1.0f, 1e-4f) << "facing 180°";
  int legs = 0;
  for (engine::SceneObject* child : hand->Children()) {
    if (child->Name() != "Been") {
      EXPECT_EQ(child->rotation, glm::quat(1, 0, 0, 0)) << "an arm is no leg";
      continue;
    }
    ++legs;
    EXPECT_NEAR(glm::angle(child->rotation), glm::radians(70.0f), 1e-3f);
  }
  EXPECT_EQ(legs, 2);
}

TEST(StaffCrew, TheCrewShuttlesBetweenDockAndShelfWhileLoading) {
  ProductionRig rig;
  Season s = ProductionRig::WithProduction(ProductionStep::Loading);
  Booking& job = *s.Jobs.back();
  job.Stage = Stage::Booked;
  job.Loaded = {1, 0, 0};  // the spots come next
  job.Freelancers = 1;     // a stagehand hired for it
  rig.StoreSlot(Slot, s);
  GarageShift& g = rig.Play();
  ASSERT_TRUE(g.scene.crewActor->active);
  const glm::vec3 base = WorldPlan::Stops[4] + glm::vec3(0.6f, 0.0f, 0.0f);
  const glm::vec3 shelf = WorldPlan::Stops[2];
  for (const float minutes : {0.0f, 1.5f, 3.0f, 4.5f, 6.0f}) {
    SCOPED_TRACE(minutes);
    rig.Job().CrewMinutes = minutes;
    g.PositionWorker(&rig.Job());
    const float k = 1.0f - std::abs(std::fmod(minutes / 3.0f, 2.0f) - 1.0f);
    EXPECT_NEAR(g.scene.crewActor->position.x, base.x + k * (shelf.x - base.x), 1e-4f);
    EXPECT_NEAR(g.scene.crewActor->position.z, base.z + k * (shelf.z - base.z), 1e-4f);
    EXPECT_FLOAT_EQ(g.scene.crewActor->position.y, 0.06f);
  }
  g.State.WorkMinutes = 280.0f;  // lunch at the garage
  g.PositionWorker(&rig.Job());
  EXPECT_FALSE(g.scene.crewActor->active);
}

// ---- The band loop ----------------------------------------------------------------------------

double Expected(int i, int note) {
  const double t = i / 22050.0, f = t - 0.42 * note;
  const double pitch = 440.0 * std::pow(2.0, (BandLoop::Melody[static_cast<std::size_t>(note)] - 69) / 12.0);
  const double a = 2.0 * 3.141592653589793 * pitch * f;
  return std::exp(-8.0 * f) * std::min(1.0, 110.0 * f) * (0.35 * std::sin(a) + 0.12 * std::sin(2.0 * a));
}

TEST(BandLoop, SixteenNotesOfPointFortyTwoSecondsAtTheBandsRate) {
  const auto clip = BandLoop::Synthesise();
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->frequency, 22050);
  EXPECT_EQ(clip->Frames(), 148176u) << "6.72 s";
  EXPECT_EQ(clip->samples[0], 0.0f) << "every note rises from silence";
  for (int i = 1; i < 8; ++i) EXPECT_NEAR(clip->samples[static_cast<std::size_t>(i)], Expected(i, 0), 1e-6) << i;
  EXPECT_NEAR(clip->samples[1], 0.00018418, 1e-7) << "the first A at 220 Hz";
  // Into the second note (E, 329.6 Hz) and the last (C, 261.6 Hz).
  for (const int i : {9261 + 40, 9261 + 400, 15 * 9261 + 123, 148175})
    EXPECT_NEAR(clip->samples[static_cast<std::size_t>(i)], Expected(i, i / 9261), 1e-6) << i;
}

}  // namespace
}  // namespace lomberhal::testing
