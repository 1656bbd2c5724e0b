// The people and the band: the staff's waypoints through the garage and the
// house as a plain rule of start and target, staff walking at the clock's
// pace and sitting down at lunch, the crew shuttling between dock and shelf,
// and the band loop's length, its samples, and the same loop made in slices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "garage/world/live_music.h"
#include "garage/world/staff_route.h"
#include "production_rig.h"

namespace lomberhal::testing {
namespace {

// ---- The staff's route ----------------------------------------------------------------------

// Follows the waypoints from `at` as a figure would, each reached in turn.
std::vector<glm::vec2> Route(glm::vec2 at, glm::vec2 target) {
  std::vector<glm::vec2> route;
  // The cap of 12 steps ends a route that never arrives, so a waypoint rule that circles fails the
  // comparison below instead of hanging. The exact comparison with the target relies on the last
  // waypoint being the target itself; a start already on the target gives an empty route.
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
  // The idle place is where the rig puts the first staff figure, and the seat is the one the lunch
  // test below expects that figure to take.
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
    // Compared exactly, without a tolerance, so moving a waypoint even slightly means updating
    // this table. The ways out and back differ on purpose: the hall is entered at z 0.68 but left
    // by z 0.42.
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
  // Here f is the time since the note began. A note lasts 0.42 × 22050 = 9261 samples, so sample i
  // belongs to note i / 9261.
  const double t = i / 22050.0, f = t - 0.42 * note;
  const double pitch = 440.0 * std::pow(2.0, (BandLoop::Melody[static_cast<std::size_t>(note)] - 69) / 12.0);
  const double a = 2.0 * 3.141592653589793 * pitch * f;
  // The attack reaches full strength after 1/110 s, about 200 samples, and the decay leaves some
  // 3% by the end of the note. The second sine adds the octave above.
  return std::exp(-8.0 * f) * std::min(1.0, 110.0 * f) * (0.35 * std::sin(a) + 0.12 * std::sin(2.0 * a));
}

TEST(BandLoop, SixteenNotesOfPointFortyTwoSecondsAtTheBandsRate) {
  const auto clip = BandLoop::Synthesise();
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->frequency, 22050);
  EXPECT_EQ(clip->Frames(), 148176u) << "6.72 s";
  EXPECT_EQ(clip->samples[0], 0.0f) << "every note rises from silence";
  for (int i = 1; i < 8; ++i) EXPECT_NEAR(clip->samples[static_cast<std::size_t>(i)], Expected(i, 0), 1e-6) << i;
  // A literal worked out apart from Expected, so a wrong entry in Melody, which both the clip and
  // Expected read, still shows up here.
  EXPECT_NEAR(clip->samples[1], 0.00018418, 1e-7) << "the first A at 220 Hz";
  // Into the second note (E, 329.6 Hz) and the last (C, 261.6 Hz).
  for (const int i : {9261 + 40, 9261 + 400, 15 * 9261 + 123, 148175})
    EXPECT_NEAR(clip->samples[static_cast<std::size_t>(i)], Expected(i, i / 9261), 1e-6) << i;
}

// The loop as the band has always sounded: each sample worked out in double
// precision from the note that holds it and rounded once to a float.
float Original(int i) {
  const double t = i / 22050.0;
  const int note = std::min(static_cast<int>(std::floor(t / 0.42)), 15);
  return static_cast<float>(Expected(i, note));
}

// FNV-1a over the samples' bytes.
std::uint64_t Fingerprint(const std::vector<float>& samples) {
  std::uint64_t h = 14695981039346656037ull;
  const auto* bytes = reinterpret_cast<const unsigned char*>(samples.data());
  for (std::size_t i = 0; i < samples.size() * sizeof(float); ++i) {
    h ^= bytes[i];
    h *= 1099511628211ull;
  }
  return h;
}

TEST(BandLoop, MadeInSlicesOrAtOnceItIsTheSameSoundByteForByte) {
  const auto whole = BandLoop::Synthesise();
  std::size_t off = 0;
  for (std::size_t i = 0; i < whole->samples.size(); ++i)
    if (whole->samples[i] != Original(static_cast<int>(i))) ++off;
  EXPECT_EQ(off, 0u) << "samples unlike the band's own";
#if defined(__GLIBC__)
  // The loop's bytes as this game has always made them with this C library.
  EXPECT_EQ(Fingerprint(whole->samples), 0xef303a972b4c56a6ull);
#endif
  // One note a frame, odd slices across the notes' edges, one sample at a
  // time, and whatever is missing made at once.
  for (const int slice : {BandLoopMaker::SliceSamples, 10007, 1, 0}) {
    SCOPED_TRACE(slice);
    BandLoopMaker maker;
    int steps = 0;
    if (slice > 0)
      for (; !maker.Whole() && steps < BandLoop::Samples + 1; ++steps) maker.Step(slice);
    if (slice == BandLoopMaker::SliceSamples) {
      EXPECT_EQ(steps, 16) << "one note a frame";
    }
    if (slice == 0) {
      maker.Step(5000);
      EXPECT_EQ(maker.Made(), 5000);
      EXPECT_FALSE(maker.Whole());
    }
    const auto clip = maker.Clip();
    EXPECT_TRUE(maker.Whole());
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->frequency, BandLoop::Rate);
    EXPECT_EQ(clip->name, whole->name);
    ASSERT_EQ(clip->samples.size(), whole->samples.size());
    EXPECT_EQ(std::memcmp(clip->samples.data(), whole->samples.data(), whole->samples.size() * sizeof(float)), 0);
    maker.Step();  // whole: nothing more
    EXPECT_EQ(maker.Made(), BandLoop::Samples);
  }
}

}  // namespace
}  // namespace lomberhal::testing
