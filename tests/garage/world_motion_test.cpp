// What moves by itself, on its own part: the starting places read from the
// scene, the passing car's lap, the van's trip from the dock, the stride's
// phase and when the sun turns.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera.h"
#include "engine/mover.h"
#include "engine/rotation.h"
#include "engine/scene_object.h"
#include "garage/world/garage_scene.h"
#include "garage/world/world_motion.h"
#include "near_vectors.h"

namespace lomberhal::testing {
namespace {

// The van has a turn of its own and the camera stands off the player, so a value left at its
// default or taken from the wrong object shows up.
TEST(WorldMotion, ReadsWhereThingsStandWhenTheSceneComes) {
  engine::Scene objects;
  GarageScene scene;
  engine::SceneObject* player = objects.Create("Speler");
  player->position = {1.0f, 0.0f, 2.0f};
  scene.walker = player->Add<engine::CharacterMover>();
  scene.van = objects.Create("Bus");
  scene.van->position = {5.0f, 0.0f, -4.0f};
  scene.van->rotation = engine::Euler(0.0f, 30.0f);
  scene.traffic = objects.Create("Verkeer");
  scene.traffic->position = {-20.0f, 0.0f, -10.0f};
  scene.overview = objects.Create("Overzicht")->Add<engine::Camera>();
  scene.overview->SetPosition({1.0f, 12.0f, -10.0f});

  WorldMotion motion;
  motion.Capture(scene);
  ExpectNear(motion.spawn, {1.0f, 0.0f, 2.0f}, "spawn");
  ExpectNear(motion.vanPark, {5.0f, 0.0f, -4.0f}, "van");
  EXPECT_EQ(motion.vanFacing, scene.van->rotation);
  ExpectNear(motion.roadStart, {-20.0f, 0.0f, -10.0f}, "road");
  // The arm is the camera's place minus the player's: (1, 12, -10) - (1, 0, 2) = (0, 12, -12).
  ExpectNear(motion.cameraArm, {0.0f, 12.0f, -12.0f}, "camera arm");

  WorldMotion empty;
  empty.Capture(GarageScene{});  // a scene without them leaves the defaults
  ExpectNear(empty.spawn, glm::vec3(0.0f), "no player");
}

TEST(WorldMotion, TheCarGoesRoundItsLap) {
  WorldMotion motion;
  motion.roadStart = {-20.0f, 0.0f, -10.0f};
  // The car drives 3.2 units a second along x: -20 + 3.2 = -16.8.
  ExpectNear(motion.AdvanceTraffic(1.0), {-16.8f, 0.0f, -10.0f}, "one second on");
  // A lap is 52 units, or 16.25 seconds at that speed; the second already driven is taken off,
  // which leaves 15.25.
  ExpectNear(motion.AdvanceTraffic(52.0 / 3.2 - 1.0), motion.roadStart, "round again");
  // 7300 seconds cover 23360 units, some 449 laps. The step of zero after them reads the place
  // without moving the car, which must lie from -20 up to but not including 32.
  for (int i = 0; i < 1000; ++i) motion.AdvanceTraffic(7.3);
  const glm::vec3 car = motion.AdvanceTraffic(0.0);
  EXPECT_GE(car.x, -20.0f);
  EXPECT_LT(car.x, 32.0f) << "a long session stays on the road";
}

// The steps add up on one trip clock: the lift closes until 0.8 seconds, the van backs out until
// 2.2, then it drives off while turning. The poses are offsets from vanPark.
TEST(WorldMotion, TheVanClosesItsLiftBacksOutTurnsAndComesBack) {
  WorldMotion motion;
  motion.vanPark = {5.0f, 0.0f, -4.0f};
  motion.vanFacing = engine::Euler(0.0f, 0.0f);
  EXPECT_FALSE(motion.OnTrip());
  motion.StartTrip();
  EXPECT_TRUE(motion.OnTrip());
  EXPECT_FLOAT_EQ(motion.LiftPitch(), -24.0f) << "open at the start";
  EXPECT_FALSE(motion.VanPose()) << "the van waits for its lift";
  motion.AdvanceTrip(0.4);
  // Half of the lift's 0.8 seconds gives the middle of its swing: (-24 + 90) / 2 = 33.
  EXPECT_NEAR(motion.LiftPitch(), 33.0f, 1e-4f);
  motion.AdvanceTrip(0.4 + 0.7);
  EXPECT_FLOAT_EQ(motion.LiftPitch(), 90.0f) << "closed";
  auto pose = motion.VanPose();
  ASSERT_TRUE(pose);
  // The clock stands at 1.5, so 0.7 seconds of backing at (1.5, 0, -2.8) a second; the facing has
  // not changed yet.
  ExpectNear(pose->position, motion.vanPark + 0.7f * glm::vec3(1.5f, 0.0f, -2.8f), "backing out");
  EXPECT_EQ(pose->rotation, motion.vanFacing);
  motion.AdvanceTrip(0.7 + 0.5);
  pose = motion.VanPose();
  ASSERT_TRUE(pose);
  // At 2.7 seconds the full 1.4 of backing gives (2.1, 0, -3.92), and half a second of driving
  // adds 2.6 along x.
  ExpectNear(pose->position, motion.vanPark + glm::vec3(2.1f + 2.6f, 0.0f, -3.92f), "driving off");
  const glm::quat half = glm::slerp(motion.vanFacing, engine::Euler(0.0f, 90.0f), 0.5f);
  EXPECT_NEAR(glm::dot(pose->rotation, half), 1.0f, 1e-5f) << "half way through the turn";
  EXPECT_FALSE(motion.TripOver());
  motion.AdvanceTrip(6.0);
  EXPECT_TRUE(motion.TripOver());
  motion.EndTrip();
  EXPECT_FALSE(motion.OnTrip());
  EXPECT_EQ(motion.TripTime(), -1.0);
}

TEST(WorldMotion, TheStrideStaysWithinOneTurn) {
  WorldMotion motion;
  EXPECT_FLOAT_EQ(motion.Stride(1.5f), 1.5f);
  // 1.5 + 6 = 7.5 passes a full turn of 2 pi, so the phase comes back as about 1.217.
  EXPECT_NEAR(motion.Stride(6.0f), 7.5f - 6.2831853f, 1e-5f);
  for (int i = 0; i < 100000; ++i) motion.Stride(0.27f);
  const float phase = motion.Stride(0.0f);
  EXPECT_GE(phase, 0.0f);
  EXPECT_LT(phase, 6.2831853f);
}

TEST(WorldMotion, TheSunTurnsEveryTwoGameMinutesEitherWay) {
  WorldMotion motion;
  EXPECT_TRUE(motion.SunDue(0.0f)) << "the first look turns it";
  // A refused call leaves the remembered minute at 0, which is why 2.0 is due next although only
  // 0.1 after this one.
  EXPECT_FALSE(motion.SunDue(1.9f));
  EXPECT_TRUE(motion.SunDue(2.0f));
  EXPECT_EQ(motion.LastLightMinute(), 2.0f);
  EXPECT_TRUE(motion.SunDue(600.0f));
  EXPECT_TRUE(motion.SunDue(0.0f)) << "a new morning sets it back at once";
  // One minute back from 0 is under the two that count in either direction.
  EXPECT_FALSE(motion.SunDue(-1.0f));
}

}  // namespace
}  // namespace lomberhal::testing
