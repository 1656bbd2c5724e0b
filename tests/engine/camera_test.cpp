// The orthographic camera: known pixels, round trips between world and
// screen, taps onto the ground, and the rotations the garage scene uses.
#include "engine/camera.h"

#include <gtest/gtest.h>

#include "engine/rotation.h"

namespace lomberhal::engine {
namespace {

constexpr float kEps = 1e-3f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float eps = kEps) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

TEST(RotationTest, EulerAnglesTurnTheForwardDirectionAsTheSceneExpects) {
  // A yaw of 90 faces +x (the van's drive-off), a positive pitch looks down.
  ExpectNear(ForwardOf(Euler(0, 90)), {1, 0, 0});
  ExpectNear(ForwardOf(Euler(90, 0)), {0, -1, 0});
  ExpectNear(ForwardOf(Euler(30, 0)), {0, -0.5f, 0.8660254f});
  ExpectNear(RightOf(Euler(0, 90)), {0, 0, -1});
  // Yaw applies after pitch: the tilt stays a tilt after turning.
  ExpectNear(ForwardOf(Euler(30, 90)), {0.8660254f, -0.5f, 0});
  ExpectNear(ForwardOf(Euler(0, 0, 45)), {0, 0, 1});
  ExpectNear(UpOf(Euler(0, 0, 90)), {-1, 0, 0});
}

TEST(RotationTest, LookRotationFacesTheDirectionWithUpKeptUp) {
  const glm::vec3 cases[] = {{1, 0, 0}, {0, 0, -1}, {3, -1, 2}, {-0.2f, 0.1f, -4}, {0, -1, 0}, {0, 1, 0}};
  for (const glm::vec3 d : cases) {
    SCOPED_TRACE(testing::Message() << d.x << "," << d.y << "," << d.z);
    const glm::quat q = LookRotation(d);
    ExpectNear(ForwardOf(q), glm::normalize(d));
    EXPECT_NEAR(glm::length(q), 1.0f, kEps);
    EXPECT_NEAR(glm::dot(RightOf(q), glm::vec3(0, 1, 0)), 0.0f, kEps);  // never rolled
    if (std::abs(d.y) < glm::length(d) * 0.99f) {
      EXPECT_GT(UpOf(q).y, 0.0f);
    }
  }
  // Nothing to look along: no rotation rather than a broken one.
  const glm::quat none = LookRotation(glm::vec3(0.0f));
  EXPECT_EQ(none, glm::quat(1, 0, 0, 0));
}

TEST(RotationTest, WorldRotationComposesParents) {
  Scene scene;
  SceneObject* parent = scene.Create("parent");
  SceneObject* child = scene.Create("child", parent);
  parent->rotation = Euler(0, 90);
  child->rotation = Euler(90, 0);
  // The child looks down whatever its parent's yaw; its right follows the parent.
  ExpectNear(ForwardOf(WorldRotation(*child)), {0, -1, 0});
  ExpectNear(RightOf(WorldRotation(*child)), {0, 0, -1});
}

class CameraTest : public testing::Test {
 protected:
  void SetUp() override {
    object = scene.Create("Camera");
    camera = object->Add<Camera>();
    camera->SetViewport(200, 100);
    camera->size = 5.0f;  // 0.1 world units a pixel
  }
  Scene scene;
  SceneObject* object = nullptr;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, KnownPointsLandOnKnownPixels) {
  struct Case {
    glm::vec3 world, screen;
  } cases[] = {
      {{0, 0, 10}, {100, 50, 10}},  // straight ahead: the middle of the picture
      {{1, 0, 3}, {110, 50, 3}},    // right is +x
      {{0, 2, 3}, {100, 30, 3}},    // up is up on screen, y grows downwards
      {{-10, -5, 0}, {0, 100, 0}},  // the half-width is size × aspect
      {{10, 5, -2}, {200, 0, -2}},  // behind the camera still projects, with a negative depth
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
    ExpectNear(camera->WorldToScreen(c.world), c.screen);
    ExpectNear(camera->ScreenToWorld(c.screen), c.world);
  }
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForATiltedCamera) {
  object->position = {1.8f, 12.0f, -14.0f};
  object->rotation = Euler(38, -25);
  camera->SetViewport(1280, 800);
  camera->size = 5.55f;
  const glm::vec3 points[] = {
      {0, 0, 0}, {3.5f, 1.2f, 2.0f}, {-6, 0, 9}, {10.65f, 0, 3.27f}, {1.8f, 1.15f, 1.98f}};
  for (const glm::vec3 p : points) {
    const glm::vec3 s = camera->WorldToScreen(p);
    ExpectNear(camera->ScreenToWorld(s), p);
    // The ray through the pixel passes through the point.
    const Ray ray = camera->ScreenPointToRay(glm::vec2(s));
    ExpectNear(ray.origin + ray.direction * s.z, p);
    // A tap on that pixel finds the point on its own level.
    const auto ground = camera->ScreenToGround(glm::vec2(s), p.y);
    ASSERT_TRUE(ground.has_value());
    ExpectNear(*ground, p);
  }
  // Points along the view line share a pixel and differ only in depth.
  const glm::vec3 a = camera->WorldToScreen({2, 0, 2});
  const glm::vec3 b = camera->WorldToScreen(glm::vec3(2, 0, 2) - camera->Forward() * 4.0f);
  EXPECT_NEAR(a.x, b.x, kEps);
  EXPECT_NEAR(a.y, b.y, kEps);
  EXPECT_NEAR(a.z - b.z, 4.0f, kEps);
}

TEST_F(CameraTest, DirectionsFollowTheFixedRotation) {
  object->rotation = Euler(40, 30);
  const glm::vec3 f = camera->Forward(), r = camera->Right(), u = camera->Up();
  EXPECT_NEAR(glm::dot(f, r), 0.0f, kEps);
  EXPECT_NEAR(glm::dot(f, u), 0.0f, kEps);
  EXPECT_NEAR(glm::dot(r, u), 0.0f, kEps);
  EXPECT_NEAR(r.y, 0.0f, kEps);  // a camera without roll keeps right level
  EXPECT_LT(f.y, 0.0f);
  // Moving the camera along right moves the picture the other way.
  const glm::vec3 before = camera->WorldToScreen({0, 0, 5});
  object->position += r;
  EXPECT_NEAR(camera->WorldToScreen({0, 0, 5}).x, before.x - 10.0f, kEps);
}

TEST_F(CameraTest, TapsOnTheGroundMissWhenThePlaneCannotBeHit) {
  // Looking level, no pixel reaches the floor.
  EXPECT_FALSE(camera->ScreenToGround({100, 90}).has_value());
  // Looking down from below the plane: it lies behind the camera.
  object->rotation = Euler(60, 0);
  object->position = {0, -3, 0};
  EXPECT_FALSE(camera->ScreenToGround({100, 50}).has_value());
  object->position = {0, 3, 0};
  const auto hit = camera->ScreenToGround({100, 50});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->y, 0.0f, kEps);
  EXPECT_NEAR(hit->z, 3.0f / std::tan(glm::radians(60.0f)), kEps);
}

TEST_F(CameraTest, PoseComesFromTheObjectAndSettersKeepParents) {
  SceneObject* rig = scene.Create("rig");
  rig->position = {5, 0, 0};
  rig->rotation = Euler(0, 90);
  object->SetParent(rig);
  object->position = {0, 0, 2};  // local: 2 ahead of the rig, which faces +x
  ExpectNear(camera->Position(), {7, 0, 0});
  ExpectNear(camera->Forward(), {1, 0, 0});

  camera->SetPosition({1, 2, 3});
  ExpectNear(camera->Position(), {1, 2, 3});
  const glm::quat wanted = Euler(35, -40);
  camera->SetRotation(wanted);
  ExpectNear(camera->Forward(), ForwardOf(wanted));
  ExpectNear(camera->Right(), RightOf(wanted));

  // Without an object the camera keeps its own pose.
  Camera loose;
  loose.SetPosition({4, 4, 4});
  loose.SetRotation(Euler(90, 0));
  ExpectNear(loose.Position(), {4, 4, 4});
  ExpectNear(loose.Forward(), {0, -1, 0});
}

TEST_F(CameraTest, FindCameraSkipsHiddenObjectsAndCopiesKeepSettings) {
  EXPECT_EQ(FindCamera(scene), camera);
  object->active = false;
  EXPECT_EQ(FindCamera(scene), nullptr);
  object->active = true;
  camera->size = 8.5f;
  camera->background = {0.5f, 0.25f, 0.0f, 1.0f};
  SceneObject* copy = scene.Copy(*object);
  const Camera* copied = copy->Get<Camera>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->size, 8.5f);
  EXPECT_EQ(copied->background, camera->background);
  EXPECT_EQ(copied->Owner(), copy);
  // Tiny viewports count as one pixel, never a division by zero.
  camera->SetViewport(0, -4);
  EXPECT_EQ(camera->Viewport(), glm::ivec2(1, 1));
}

}  // namespace
}  // namespace lomberhal::engine
