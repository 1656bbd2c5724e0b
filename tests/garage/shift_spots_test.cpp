// Walking and finding the work spot: speeds with and without a load, the
// body turning and the legs swinging, standing still with the clock; the
// dock's rectangle winning outright, the counter's short reach, and the one
// rule that decides between the starter shelves and the long shelves for
// both finding a shelf and sending someone to one.
#include <gtest/gtest.h>

#include "engine/rotation.h"
#include "world_rig.h"

namespace lomberhal::testing {
namespace {

// ---- Walking ---------------------------------------------------------------------------

float WalkedInASecond(WorldRig& rig) {
  const glm::vec3 from = rig.PlayerAt();
  rig.input.KeyChanged(engine::Key::W, true);
  for (int i = 0; i < 45; ++i) rig.Frame();
  rig.input.KeyChanged(engine::Key::W, false);
  rig.Frame();
  return rig.PlayerAt().z - from.z;
}

TEST(WorldWalk, EmptyHandedFasterThanCarrying) {
  WorldRig rig;
  rig.Play();
  EXPECT_NEAR(WalkedInASecond(rig), 4.35f, 0.12f);
  rig.shift->Carry = 0;
  rig.shift->Pieces = 1;
  EXPECT_NEAR(WalkedInASecond(rig), 3.25f, 0.12f);
  rig.shift->Carry = -1;
  rig.shift->State.HandItem = 2;
  EXPECT_NEAR(WalkedInASecond(rig), 3.25f, 0.12f) << "a loose article weighs like a case";
}

TEST(WorldWalk, TheBodyTurnsToTheWayWalkedAndTheLegsSwingApart) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  rig.input.KeyChanged(engine::Key::D, true);
  bool swung = false;
  for (int i = 0; i < 30; ++i) {
    rig.Frame();
    const float left = glm::pitch(g.scene.leftLeg->rotation), right = glm::pitch(g.scene.rightLeg->rotation);
    EXPECT_NEAR(left, -right, 1e-4f);
    EXPECT_LE(std::abs(glm::degrees(left)), 25.01f);
    swung = swung || std::abs(glm::degrees(left)) > 10.0f;
  }
  EXPECT_TRUE(swung);
  const glm::vec3 facing = engine::ForwardOf(g.scene.body->rotation);
  EXPECT_GT(facing.x, 0.99f) << "facing right after walking right";
  EXPECT_GT(rig.PlayerAt().x, 2.0f);
  EXPECT_NEAR(rig.PlayerAt().y, 0.0f, 0.05f) << "kept on the floor";
}

TEST(WorldWalk, NobodyWalksWhileTheClockStandsOrAPanelIsOpen) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  g.State.ClockPaused = true;
  EXPECT_NEAR(WalkedInASecond(rig), 0.0f, 1e-4f);
  g.State.ClockPaused = false;
  g.Show(ShiftPanel::Season);
  EXPECT_NEAR(WalkedInASecond(rig), 0.0f, 1e-4f);
  g.Show(ShiftPanel::Street);
  g.State.LastLunchDay = g.State.Day;
  g.State.LunchUntil = 600.0f;  // eating
  EXPECT_NEAR(WalkedInASecond(rig), 0.0f, 1e-4f);
}

// ---- The dock's rectangle ----------------------------------------------------------------

TEST(WorldSpots, TheDockIsARectangleInItsOwnFrame) {
  struct Case {
    glm::vec2 local;  // x, z in the dock point's frame
    bool dock;
  };
  const Case cases[] = {
      // just inside each edge (a hair off for the turned frame's rounding) and just outside
      {{0, 0}, true},     {{1.079f, 0}, true},  {{-1.079f, 1.439f}, true}, {{0, -0.779f}, true},
      {{1.1f, 0}, false}, {{0, 1.46f}, false},  {{0, -0.8f}, false},       {{-1.1f, -0.5f}, false},
  };
  WorldRig rig;
  GarageShift& g = rig.Play();
  engine::SceneObject* dock = g.stops[4];
  for (const float yaw : {0.0f, 90.0f}) {
    dock->rotation = engine::Euler(0.0f, yaw);
    for (const Case& c : cases) {
      const glm::vec3 world = dock->position + dock->rotation * glm::vec3(c.local.x, 0.0f, c.local.y);
      rig.StandAt(world);
      EXPECT_EQ(g.Near == WorkSpot::Dock, c.dock) << "yaw " << yaw << " at " << c.local.x << "," << c.local.y;
    }
  }
}

TEST(WorldSpots, TheDockWinsOverANearerToolBoard) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  g.stops[0]->position = WorldPlan::Stops[4] + glm::vec3(0.9f, 0.0f, 1.0f);
  rig.StandAt(WorldPlan::Stops[4] + glm::vec3(1.0f, 0.0f, 1.2f));
  EXPECT_EQ(g.Near, WorkSpot::Dock);
  EXPECT_EQ(g.NearbyPoint, g.stops[4]);
  rig.StandAt(WorldPlan::Stops[4] + glm::vec3(1.2f, 0.0f, 1.2f));
  EXPECT_EQ(g.Near, WorkSpot::RepairBench) << "outside the rectangle the nearest point counts";
}

TEST(WorldSpots, EachStopIsFoundWithin17UnitsAndNothingBeyond) {
  WorldRig rig;
  GarageShift& g = rig.Play();
  const WorkSpot spots[] = {WorkSpot::RepairBench, WorkSpot::Speaker,      WorkSpot::Lamp,
                            WorkSpot::StageDeck,   WorkSpot::Dock,         WorkSpot::Gate,
                            WorkSpot::PlanningTable, WorkSpot::HomeOffice, WorkSpot::Kitchen};
  for (int i = 0; i < 9; ++i) {
    if (i == 4) continue;
    rig.StandAtStop(i, {0.0f, 0.0f, -1.69f});
    EXPECT_EQ(g.Near, spots[i]) << "stop " << i;
    EXPECT_EQ(g.NearbyPoint, g.stops[static_cast<std::size_t>(i)]);
    rig.StandAtStop(i, {0.0f, 0.0f, -1.71f});
    EXPECT_EQ(g.Near, WorkSpot::None) << "stop " << i;
    EXPECT_EQ(g.NearbyPoint, nullptr);
  }
}

// ---- The counter's reach -------------------------------------------------------------------

TEST(WorldSpots, TheCounterWinsOnlyWithin145UnitsAndNearerThanTheShelf) {
  struct Case {
    float toCounter, toShelf;
    WorkSpot near;
  };
  const Case cases[] = {
      {1.40f, 1.60f, WorkSpot::Pickup},
      {1.50f, 1.60f, WorkSpot::Speaker},  // beyond the counter's reach
      {1.30f, 1.20f, WorkSpot::Speaker},  // the shelf is nearer
      {1.40f, 1.75f, WorkSpot::Pickup},   // no shelf within reach
  };
  WorldRig rig;
  GarageShift& g = rig.Play();
  const glm::vec3 player{-10.0f, 0.0f, 10.0f};
  for (const Case& c : cases) {
    g.stops[1]->position = player + glm::vec3(c.toShelf, 0.0f, 0.0f);
    rig.bay->handover->position = player - glm::vec3(0.0f, 0.0f, c.toCounter);
    rig.StandAt(player);
    EXPECT_EQ(g.Near, c.near) << c.toCounter << " / " << c.toShelf;
  }
}

// ---- Starter or long shelves: one rule for finding and for routes -----------------------------

TEST(WorldSpots, LongShelvesServeOnlyTheExpandedGarageWithAllNine) {
  struct Case {
    bool expanded;
    int longShelves;
    bool longUsed;
  };
  const Case cases[] = {{false, 9, false}, {true, 9, true}, {true, 5, false}, {true, 0, false}};
  for (const Case& c : cases) {
    WorldRig rig;
    rig.longShelfCount = c.longShelves;
    GarageShift& g = rig.Play();
    g.State.HasWarehouse = c.expanded;
    SCOPED_TRACE(::testing::Message() << "expanded " << c.expanded << ", " << c.longShelves << " long shelves");
    EXPECT_EQ(g.UsesLongShelves(), c.longUsed);
    for (std::int32_t kind = 0; kind < 3; ++kind) {
      engine::SceneObject* shelf = g.ShelfPoint(kind);
      ASSERT_NE(shelf, nullptr);
      EXPECT_EQ(shelf, c.longUsed ? g.scene.longShelves[static_cast<std::size_t>(kind) * 3] : g.stops[kind + 1]);
      // Wherever a route sends the player, that shelf answers for its article.
      rig.StandAt(shelf->WorldPosition());
      EXPECT_EQ(g.Near, static_cast<WorkSpot>(kind + 2));
      EXPECT_EQ(g.NearbyPoint, shelf);
    }
    if (c.longUsed) {
      rig.StandAtStop(1);
      EXPECT_EQ(g.Near, WorkSpot::None) << "the starter shelves are gone";
      rig.StandAt(WorldPlan::LongShelf(8));
      EXPECT_EQ(g.Near, WorkSpot::StageDeck);
    }
  }
}

}  // namespace
}  // namespace lomberhal::testing
