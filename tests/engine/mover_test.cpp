// The capsule mover against static boxes: standing on the floor, stopping at
// walls, sliding along them, corners, thin walls at speed, and the switches
// the garage uses when it moves the player between garage and venue.
#include "engine/mover.h"

#include <gtest/gtest.h>

#include "engine/mesh.h"
#include "engine/rotation.h"

namespace lomberhal::engine {
namespace {

constexpr float kEps = 2e-3f;

// A 20 × 20 floor whose top is y = 0, a wall whose west face is x = 2 and a
// wall whose south face is z = 3; the player stands at the origin.
class MoverTest : public testing::Test {
 protected:
  void SetUp() override {
    SolidBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    SolidBox("east wall", {2.5f, 1, 0}, {1, 2, 20});
    SolidBox("north wall", {0, 1, 3.5f}, {20, 2, 1});
    player = scene.Create("player");
    mover = player->Add<CharacterMover>();
    mover->radius = 0.3f;
    mover->height = 1.8f;
    mover->center = {0, 0.9f, 0};
  }
  SceneObject* SolidBox(const char* name, glm::vec3 at, glm::vec3 size) {
    SceneObject* box = CreateBox(scene, name, at, size, {});
    BoxCollider::FitToMesh(*box);
    return box;
  }
  // Walks in frames of 1/45 s with the garage's constant downward pull.
  unsigned Walk(glm::vec3 velocity, float seconds) {
    unsigned flags = 0;
    const float dt = 1.0f / 45.0f;
    const int frames = static_cast<int>(seconds * 45.0f + 0.5f);
    for (int i = 0; i < frames; ++i) flags |= mover->Move((velocity + glm::vec3(0, -3, 0)) * dt);
    return flags;
  }
  Scene scene;
  SceneObject* player = nullptr;
  CharacterMover* mover = nullptr;
};

TEST_F(MoverTest, FallsOntoTheFloorAndStaysThere) {
  player->position = {0, 0.5f, 0};
  const unsigned flags = Walk({0, 0, 0}, 1.0f);
  EXPECT_TRUE(flags & CollidedBelow);
  EXPECT_TRUE(mover->IsGrounded());
  EXPECT_NEAR(player->position.y, 0.0f, kEps);
  EXPECT_NEAR(player->position.x, 0.0f, kEps);
}

TEST_F(MoverTest, StopsAtAWallWithItsRadiusToSpare) {
  const unsigned flags = Walk({4.35f, 0, 0}, 1.0f);
  EXPECT_TRUE(flags & CollidedSides);
  EXPECT_NEAR(player->position.x, 2.0f - 0.3f, kEps);
  EXPECT_NEAR(player->position.z, 0.0f, kEps);
  EXPECT_NEAR(player->position.y, 0.0f, kEps);
}

TEST_F(MoverTest, SlidesAlongAWallKeepingTheParallelPart) {
  // Heading north-east into the east wall: the northward half carries on in full.
  Walk({3, 0, 1}, 1.0f);
  EXPECT_NEAR(player->position.x, 1.7f, kEps);
  EXPECT_NEAR(player->position.z, 1.0f, kEps);
}

TEST_F(MoverTest, StopsInACornerOnBothWalls) {
  Walk({3, 0, 3}, 2.0f);
  EXPECT_NEAR(player->position.x, 1.7f, kEps);
  EXPECT_NEAR(player->position.z, 2.7f, kEps);
  // And walking away again is free.
  Walk({-3, 0, 0}, 0.6f);
  EXPECT_NEAR(player->position.x, 1.7f - 1.8f, kEps);
}

TEST_F(MoverTest, RoundsOffTheEndOfAWall) {
  // A pillar; walking past its corner, the capsule curves round it instead of catching.
  SolidBox("pillar", {-2, 1, 0}, {1, 2, 1});
  player->position = {-2.75f, 0, -1.0f};
  Walk({0, 0, 2}, 2.0f);
  EXPECT_GT(player->position.z, 2.0f);
  EXPECT_LT(player->position.x, -2.5f - 0.3f + kEps);
}

TEST_F(MoverTest, ThinWallsHoldEvenAgainstOneLongMove) {
  SolidBox("sheet", {-2, 1, 0}, {0.02f, 2, 20});
  mover->Move({-6, 0, 0});
  EXPECT_NEAR(player->position.x, -2 + 0.01f + 0.3f, kEps);
}

TEST_F(MoverTest, ClimbsNothingTallerThanTheFloorButHitsItsHead) {
  SolidBox("beam", {0, 2.1f, 0}, {4, 0.2f, 4});  // underside at y = 2.0
  const unsigned flags = mover->Move({0, 1, 0});
  EXPECT_TRUE(flags & CollidedAbove);
  EXPECT_NEAR(player->position.y, 2.0f - 1.8f, kEps);
}

TEST_F(MoverTest, SwitchedOffItIgnoresMovesAndTeleportPlacesAnywhere) {
  mover->enabled = false;
  EXPECT_EQ(mover->Move({5, 0, 0}), CollidedNone);
  EXPECT_EQ(player->position, glm::vec3(0.0f));
  // The garage's way to move the player: off, teleport, on.
  mover->Teleport({-4, 0.15f, -1.3f});
  mover->enabled = true;
  EXPECT_EQ(player->position, glm::vec3(-4, 0.15f, -1.3f));
  Walk({0, 0, 0}, 0.5f);
  EXPECT_NEAR(player->position.y, 0.0f, kEps);
  EXPECT_NEAR(player->position.x, -4.0f, kEps);
}

TEST_F(MoverTest, AMotionThatIsNotANumberLeavesThePlayerWhereItIs) {
  player->position = {1, 0, 1};
  EXPECT_EQ(mover->Move({NAN, 0, 0}), CollidedNone);
  EXPECT_EQ(mover->Move({0, INFINITY, 0}), CollidedNone);
  EXPECT_EQ(player->position, glm::vec3(1, 0, 1));
  // A huge but finite one still stops at the wall.
  mover->Move({1e30f, 0, 0});
  EXPECT_NEAR(player->position.x, 1.7f, kEps);
}

TEST_F(MoverTest, TeleportedIntoAWallIsPushedOutTheNearestWay) {
  mover->Teleport({2.2f, 0, 0});  // 0.2 inside the east wall's face
  mover->Move({0, -0.01f, 0});
  EXPECT_NEAR(player->position.x, 1.7f, kEps);
}

TEST_F(MoverTest, IgnoresHiddenAndSwitchedOffCollidersAndItsOwn) {
  SceneObject* door = SolidBox("door", {1, 1, 0}, {0.2f, 2, 2});
  door->active = false;
  SceneObject* gate = SolidBox("gate", {-1, 1, 0}, {0.2f, 2, 2});
  gate->Get<BoxCollider>()->enabled = false;
  // A collider on the player's own body does not block the player.
  SceneObject* body = SolidBox("body", {0, 0.9f, 0}, {0.5f, 1.8f, 0.5f});
  body->SetParent(player);
  body->position = {0, 0.9f, 0};
  Walk({3, 0, 0}, 1.0f);  // through the hidden door up to the east wall
  EXPECT_NEAR(player->position.x, 1.7f, kEps);
  door->active = true;
  Walk({-3, 0, 0}, 1.0f);
  EXPECT_NEAR(player->position.x, 1.1f + 0.3f, kEps);
  door->active = false;
  Walk({-3, 0, 0}, 1.2f);  // and through the switched-off gate
  EXPECT_NEAR(player->position.x, 1.4f - 3.6f, kEps);
}

TEST_F(MoverTest, MovesAPlayerUnderAParentInWorldUnits) {
  SceneObject* rig = scene.Create("rig");
  rig->position = {-1, 0, 0};
  rig->scale = glm::vec3(2.0f);
  player->SetParent(rig);
  player->position = {0.5f, 0, 0};  // world x = 0
  Walk({4, 0, 0}, 1.0f);
  EXPECT_NEAR(player->WorldPosition().x, 1.7f, kEps);
  EXPECT_NEAR(player->position.x, 1.35f, kEps);
}

TEST(BoxColliderTest, TurnedCollidersCountAsTheBoxAroundThem) {
  Scene scene;
  SceneObject* crate = CreateBox(scene, "crate", {1, 0.5f, 0}, {2, 1, 1}, {});
  BoxCollider* collider = BoxCollider::FitToMesh(*crate);
  Aabb b = collider->WorldBounds();
  EXPECT_NEAR(b.min.x, 0.0f, kEps);
  EXPECT_NEAR(b.max.x, 2.0f, kEps);
  EXPECT_NEAR(b.min.z, -0.5f, kEps);
  crate->rotation = Euler(0, 90);
  b = collider->WorldBounds();
  EXPECT_NEAR(b.min.x, 0.5f, kEps);
  EXPECT_NEAR(b.max.z, 1.0f, kEps);
  // Copies carry their collider along.
  SceneObject* copy = scene.Copy(*crate);
  ASSERT_NE(copy->Get<BoxCollider>(), nullptr);
  EXPECT_EQ(copy->Get<BoxCollider>()->size, collider->size);
}

}  // namespace
}  // namespace lomberhal::engine
