// The scene renderer checked on the pixels of small offscreen frames: painting
// order, back faces, the near plane, the sun, point lights, ambient light,
// translucency and what hidden objects leave out.
#include "engine/scene_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/camera.h"
#include "engine/light.h"
#include "engine/mesh.h"
#include "engine/rotation.h"

namespace lomberhal::engine {
namespace {

constexpr int kWidth = 64, kHeight = 48;

struct Pixel {
  int r, g, b;
};

// A hidden 64 × 48 window on SDL's offscreen driver with the software renderer.
class SceneRenderTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  void SetUp() override {
    window = SDL_CreateWindow("scene", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    ASSERT_TRUE(info.flags & SDL_RENDERER_SOFTWARE);
    cameraObject = scene.Create("Camera");
    camera = cameraObject->Add<Camera>();
    camera->background = Color::FromBytes(10, 20, 30);
  }
  void TearDown() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }

  // Looks at target from distance along the given angles.
  void Aim(float pitch, float yaw, glm::vec3 target, float distance = 20.0f) {
    cameraObject->rotation = Euler(pitch, yaw);
    cameraObject->position = target - ForwardOf(cameraObject->rotation) * distance;
  }

  void Draw() {
    ASSERT_TRUE(painter.Render(renderer, scene, *camera)) << SDL_GetError();
    pixels.assign(kWidth * kHeight, 0);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4),
              0);
  }
  Pixel At(int x, int y) const {
    const Uint32 p = pixels[y * kWidth + x];
    return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
  }
  // The pixel under a world point.
  Pixel At(glm::vec3 world) const {
    const glm::vec3 s = camera->WorldToScreen(world);
    return At(std::clamp(int(s.x), 0, kWidth - 1), std::clamp(int(s.y), 0, kHeight - 1));
  }
  SceneObject* Box(const char* name, glm::vec3 at, glm::vec3 size, Color color, bool unlit = true) {
    SceneObject* box = CreateBox(scene, name, at, size, color);
    box->Get<MeshRenderer>()->unlit = unlit;
    return box;
  }
  SceneObject* AddLight(LightKind kind, Color color, float intensity, glm::vec3 at = {},
                        glm::quat turn = {1, 0, 0, 0}) {
    SceneObject* o = scene.Create("light");
    o->position = at;
    o->rotation = turn;
    o->Add<Light>(kind, color, intensity, 3.0f);
    return o;
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  Scene scene;
  SceneObject* cameraObject = nullptr;
  Camera* camera = nullptr;
  SceneRenderer painter;
  std::vector<Uint32> pixels;
};

void ExpectPixel(Pixel actual, Pixel expected, int tolerance = 3) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

const Pixel kRed{255, 0, 0}, kBlue{0, 0, 255};

TEST_F(SceneRenderTest, AnEmptySceneIsTheBackgroundAndLeavesTheDrawStateAlone) {
  SDL_SetRenderDrawColor(renderer, 1, 2, 3, 4);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_ADD);
  Draw();
  for (int y = 0; y < kHeight; y += 7)
    for (int x = 0; x < kWidth; x += 7) ExpectPixel(At(x, y), {10, 20, 30}, 0);
  EXPECT_EQ(camera->Viewport(), glm::ivec2(kWidth, kHeight));
  EXPECT_EQ(painter.Stats().triangles, 0);
  Uint8 r, g, b, a;
  SDL_BlendMode mode;
  SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
  SDL_GetRenderDrawBlendMode(renderer, &mode);
  EXPECT_EQ(r + g + b + a, 1 + 2 + 3 + 4);
  EXPECT_EQ(mode, SDL_BLENDMODE_ADD);
}

TEST_F(SceneRenderTest, TheNearerBoxHidesTheFartherWhateverTheirOrderInTheScene) {
  struct Case {
    bool nearFirst;
    float yaw;  // 180: the camera looks from the other side
    Pixel centre;
  } cases[] = {{true, 0, kRed}, {false, 0, kRed}, {true, 180, kBlue}, {false, 180, kBlue}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "near first " << c.nearFirst << ", yaw " << c.yaw);
    scene.Destroy(scene.Find("red"));
    scene.Destroy(scene.Find("blue"));
    if (c.nearFirst) Box("red", {0, 0, -2}, glm::vec3(1), {1, 0, 0, 1});
    Box("blue", {0, 0, 2}, glm::vec3(1), {0, 0, 1, 1});
    if (!c.nearFirst) Box("red", {0, 0, -2}, glm::vec3(1), {1, 0, 0, 1});
    camera->size = 2;
    Aim(10, c.yaw, {0, 0, 0});
    Draw();
    ExpectPixel(At(kWidth / 2, kHeight / 2), c.centre);
  }
}

TEST_F(SceneRenderTest, ABoxStandingFarBackOnALargeFloorIsNotPaintedOver) {
  // The floor's two triangles have their middles nearer than the box, yet the
  // box stands on top of them.
  SceneObject* floor = scene.Create("floor");
  floor->Add<MeshRenderer>(Mesh::Plane({20, 20}), Color{0.5f, 0.5f, 0.5f, 1})->unlit = true;
  Box("far box", {2, 0.75f, 7}, glm::vec3(1.5f), {1, 0, 0, 1});
  Box("near box", {-3, 0.75f, -6}, glm::vec3(1.5f), {0, 0, 1, 1});
  // Sunk a little into the floor, as a seated figure is.
  Box("sunk box", {-5, 0.5f, 6}, glm::vec3(1.5f), {1, 1, 0, 1});
  camera->size = 9;
  Aim(45, 0, {0, 0, 0});
  Draw();
  ExpectPixel(At({2, 0.75f, 7}), kRed);
  ExpectPixel(At({-3, 0.75f, -6}), kBlue);
  ExpectPixel(At({-5, 1.0f, 6}), {255, 255, 0});
  ExpectPixel(At({5, 0, 0}), {128, 128, 128});
}

TEST_F(SceneRenderTest, StackedAndNeighbouringBoxesPaintInDepthOrder) {
  // A crate on a shelf board, in front of a wall, beside a post: four meshes
  // whose screen shapes overlap, each pair separated along a different axis.
  Box("wall", {0, 1.5f, 2}, {6, 3, 0.2f}, {0, 0, 1, 1});
  Box("board", {0, 0.95f, 0}, {3, 0.1f, 1}, {0, 1, 0, 1});
  Box("crate", {0.3f, 1.3f, 0}, {0.6f, 0.6f, 0.6f}, {1, 0, 0, 1});
  Box("post", {-1.0f, 1.0f, -0.8f}, {0.3f, 2, 0.3f}, {1, 1, 0, 1});
  camera->size = 2.2f;
  Aim(30, 20, {0, 1, 0});
  Draw();
  ExpectPixel(At({0.3f, 1.6f, 0}), kRed);                 // crate's top, over the board and the wall
  ExpectPixel(At({0.3f, 1.3f, -0.3f}), kRed);             // crate's front
  ExpectPixel(At({-1.0f, 1.0f, -0.95f}), {255, 255, 0});  // post in front of the board's end
  ExpectPixel(At({1.2f, 1.0f, 0.2f}), {0, 255, 0});       // board's top beside the crate
  ExpectPixel(At({2.0f, 1.8f, 1.9f}), kBlue);             // wall above it all
}

TEST_F(SceneRenderTest, CasesOnAShelfStayInFrontOfTheBoardTheyStandOn) {
  // The legs reach a little into the board and stand beside the cases: only
  // meshes whose outlines truly overlap may be ordered, or the pairs tie into
  // a ring and one case ends up behind the board.
  Box("board", {-1.2f, 0.9f, 3.9f}, {3.2f, 0.08f, 0.9f}, {0, 1, 0, 1});
  for (const float x : {-2.7f, 0.3f}) Box("leg", {x, 0.45f, 3.9f}, {0.1f, 0.9f, 0.9f}, {1, 1, 0, 1});
  for (const float x : {-2.2f, -1.2f, -0.2f}) Box("case", {x, 1.24f, 3.9f}, {0.7f, 0.6f, 0.6f}, {1, 0, 0, 1});
  camera->size = 1.6f;
  Aim(38, -32, {-1.2f, 1.0f, 3.9f});
  Draw();
  for (const float x : {-2.2f, -1.2f, -0.2f}) {
    SCOPED_TRACE(x);
    ExpectPixel(At({x, 1.0f, 3.6f}), kRed);  // just above each case's bottom front edge
  }
  ExpectPixel(At({-1.7f, 0.9f, 3.45f}), {0, 255, 0});
}

TEST_F(SceneRenderTest, TurnedPiecesSortByTheirOwnFacesNotTheWorldBoxAroundThem) {
  // A van turned on its way out, with its windscreen on its far face: the
  // world boxes around the two overlap, but the van's own front face
  // separates them, and the roof stays in front of the glass.
  const glm::quat turn = Euler(0, 36);
  SceneObject* van = Box("van", {0, 1, 0}, {2, 2, 4}, {1, 0, 0, 1});
  van->rotation = turn;
  SceneObject* glass = Box("glass", glm::vec3(0, 1.5f, 0) + turn * glm::vec3(0, 0, 2.01f), {1.6f, 0.6f, 0.02f},
                           {0, 0, 1, 1});
  glass->rotation = turn;
  camera->size = 3;
  Aim(40, 32, {0, 1, 0});
  Draw();
  ExpectPixel(At(glm::vec3(0, 2, 0) + turn * glm::vec3(0, 0, 1.7f)), kRed);  // the roof over the glass
  // A leg hinged at the hip and swung forward stays behind the front of the
  // body above it, and in front of the wall behind both.
  Box("wall", {0, 1, 3}, {4, 3, 0.2f}, {0, 1, 0, 1});
  SceneObject* leg = Box("leg", {3, 0.4f, 0}, {0.15f, 0.76f, 0.18f}, {1, 1, 0, 1});
  leg->rotation = Euler(25, 30);
  Box("body", {3, 1.09f, 0}, {0.44f, 0.6f, 0.26f}, {1, 0, 1, 1})->rotation = Euler(0, 30);
  Aim(40, 32, {3, 0.8f, 0});
  camera->size = 1.2f;
  Draw();
  ExpectPixel(At({3, 0.85f, 0}), {255, 0, 255});  // the body's lower middle, over the leg's top
  ExpectPixel(At(glm::vec3(3, 0.4f, 0) + Euler(25, 30) * glm::vec3(0, -0.3f, 0)), {255, 255, 0});
  EXPECT_EQ(painter.Stats().rings, 0);
}

TEST_F(SceneRenderTest, BackFacesAndHiddenMeshesAreLeftOut) {
  SceneObject* box = Box("box", {0, 0, 0}, glm::vec3(1), {1, 0, 0, 1});
  camera->size = 2;
  Aim(0, 0, {0, 0, 0});
  Draw();
  EXPECT_EQ(painter.Stats().triangles, 2);  // only the face towards the camera
  EXPECT_EQ(painter.Stats().meshes, 1);
  Aim(30, 40, {0, 0, 0});
  Draw();
  EXPECT_EQ(painter.Stats().triangles, 6);  // three faces seen from a corner
  ExpectPixel(At(kWidth / 2, kHeight / 2), kRed);

  SceneObject* holder = scene.Create("holder");
  box->SetParent(holder);
  holder->active = false;
  Draw();
  EXPECT_EQ(painter.Stats().triangles, 0);
  ExpectPixel(At(kWidth / 2, kHeight / 2), {10, 20, 30}, 0);
  holder->active = true;
  box->Get<MeshRenderer>()->enabled = false;
  Draw();
  EXPECT_EQ(painter.Stats().triangles, 0);
  // Out of the picture altogether.
  box->Get<MeshRenderer>()->enabled = true;
  box->position = {50, 0, 0};
  Draw();
  EXPECT_EQ(painter.Stats().meshes, 0);
}

TEST_F(SceneRenderTest, FacesBehindTheCameraAreCutAtTheNearPlane) {
  SceneObject* floor = scene.Create("floor");
  floor->Add<MeshRenderer>(Mesh::Plane({40, 40}, 2), Color{0, 1, 0, 1})->unlit = true;
  cameraObject->position = {0, 2, 0};
  cameraObject->rotation = Euler(30, 0);
  camera->size = 5;
  Draw();
  const glm::vec3 behind = camera->WorldToScreen({0, 0, -5});
  const glm::vec3 ahead = camera->WorldToScreen({0, 0, 4});
  ASSERT_LT(behind.z, 0.0f);
  ASSERT_LT(behind.y, kHeight);
  ExpectPixel(At({0, 0, -5}), {10, 20, 30}, 0);
  ExpectPixel(At({0, 0, 4}), {0, 255, 0});
  EXPECT_GT(ahead.z, camera->nearClip);
}

class LitBoxTest : public SceneRenderTest {
 protected:
  void SetUp() override {
    SceneRenderTest::SetUp();
    Box("box", {0, 0, 0}, glm::vec3(2), {1, 1, 1, 1}, false);
    camera->size = 2;
    Aim(45, 0, {0, 0, 0});
  }
  Pixel Top() const { return At({0, 1, 0}); }
  Pixel Front() const { return At({0, 0, -1}); }
};

TEST_F(LitBoxTest, TheSunLightsTheFacesItShinesOn) {
  AddLight(LightKind::Ambient, {1, 1, 1, 1}, 0.2f);
  SceneObject* sun = AddLight(LightKind::Directional, {1, 0.5f, 0.25f, 1}, 0.5f, {}, Euler(90, 0));
  Draw();
  ExpectPixel(Top(), {179, 115, 83});  // ambient + the sun straight on
  ExpectPixel(Front(), {51, 51, 51});  // ambient only
  // Turned to shine along +z, the sun lights the front face and no longer the top.
  sun->rotation = Euler(0, 0);
  Draw();
  ExpectPixel(Front(), {179, 115, 83});
  ExpectPixel(Top(), {51, 51, 51});
  // At 60 degrees from the face's normal: cos 60 = half the sun.
  sun->rotation = Euler(60, 0);
  Draw();
  ExpectPixel(Front(), {115, 83, 67});
  // Switched off, or on a hidden object, it adds nothing.
  sun->Get<Light>()->enabled = false;
  Draw();
  ExpectPixel(Front(), {51, 51, 51});
}

TEST_F(LitBoxTest, WithoutAnAmbientLightTheRenderersDefaultFillsTheShade) {
  painter.defaultAmbient = {0.4f, 0.3f, 0.2f};
  Draw();
  ExpectPixel(Front(), {102, 77, 51});
  // Light past 1 saturates instead of wrapping round.
  AddLight(LightKind::Ambient, {1, 1, 1, 1}, 3.0f);
  Draw();
  ExpectPixel(Front(), {255, 255, 255});
}

TEST_F(SceneRenderTest, APointLightBrightensTheFloorNearItAndNothingBeyondItsRange) {
  SceneObject* floor = scene.Create("floor");
  floor->Add<MeshRenderer>(Mesh::Plane({10, 10}, 10), Color{0.5f, 0.5f, 0.5f, 1});
  AddLight(LightKind::Ambient, {1, 1, 1, 1}, 0.1f);
  SceneObject* lamp = AddLight(LightKind::Point, {1, 1, 1, 1}, 1.0f, {-3, 1, 0});
  camera->size = 6;
  Aim(90, 0, {0, 0, 0});
  Draw();
  // Straight below at distance 1 of range 3: (1 − 1/3)² of the lamp (the
  // pixel lies a little off the vertex, where the light is a little less).
  const int lit = int(0.5f * (0.1f + 4.0f / 9.0f) * 255);
  const int dark = int(0.5f * 0.1f * 255);
  ExpectPixel(At({-3, 0, 0}), {lit, lit, lit}, 10);
  ExpectPixel(At({3, 0, 0}), {dark, dark, dark}, 2);
  EXPECT_GT(At({-2, 0, 0}).r, At({-1, 0, 0}).r);  // fading with distance
  // The lamp moves; the light goes with it.
  lamp->position = {3, 1, 0};
  Draw();
  ExpectPixel(At({3, 0, 0}), {lit, lit, lit}, 10);
  ExpectPixel(At({-3, 0, 0}), {dark, dark, dark}, 2);
  // A lamp below the floor does not light its top.
  lamp->position = {3, -0.5f, 0};
  Draw();
  ExpectPixel(At({3, 0, 0}), {dark, dark, dark}, 2);
}

TEST_F(SceneRenderTest, WithoutSmoothShadingEachTriangleUnderALampHasOneColour) {
  SceneObject* floor = scene.Create("floor");
  floor->Add<MeshRenderer>(Mesh::Plane({10, 10}, 10), Color{0.5f, 0.5f, 0.5f, 1});
  AddLight(LightKind::Point, {1, 1, 1, 1}, 1.0f, {-3, 1, 0});
  camera->size = 6;
  Aim(90, 0, {0, 0, 0});
  // Two points of the same triangle of the cell beside the lamp.
  const glm::vec3 p{-2.9f, 0, 0.7f}, q{-2.6f, 0, 0.8f};
  Draw();
  EXPECT_GT(At(p).r - At(q).r, 3);
  painter.smoothShading = false;
  Draw();
  ExpectPixel(At(p), At(q), 0);
  EXPECT_GT(At(p).r, At({3, 0, 0}).r + 10);  // still lit by the lamp
}

TEST_F(SceneRenderTest, TranslucentMeshesBlendWithWhatLiesBehind) {
  Box("glass", {0, 0, -2}, glm::vec3(1), {1, 0, 0, 0.5f});
  Box("back", {0, 0, 2}, glm::vec3(1), {0, 0, 1, 1});
  camera->size = 2;
  Aim(0, 0, {0, 0, 0});
  Draw();
  ExpectPixel(At(kWidth / 2, kHeight / 2), {128, 0, 127}, 3);
}

TEST_F(SceneRenderTest, BrokenTransformsAndAnEmptyCameraDrawNothingInstead) {
  SceneObject* box = Box("box", {0, 0, 0}, glm::vec3(1), {1, 0, 0, 1});
  Box("lost", {NAN, 0, 0}, glm::vec3(1), {0, 1, 0, 1});
  camera->size = 2;
  Aim(0, 0, {0, 0, 0});
  Draw();
  EXPECT_EQ(painter.Stats().meshes, 1);
  ExpectPixel(At(kWidth / 2, kHeight / 2), kRed);
  box->scale = glm::vec3(0.0f);  // shrunk to a point: nothing to see, nothing to fail
  Draw();
  EXPECT_EQ(painter.Stats().triangles, 0);
  camera->size = 0;
  Draw();
  ExpectPixel(At(kWidth / 2, kHeight / 2), {10, 20, 30}, 0);
}

TEST_F(SceneRenderTest, CopiedObjectsBringTheirMeshesAndLightsAlong) {
  SceneObject* floor = scene.Create("floor");
  floor->Add<MeshRenderer>(Mesh::Plane({10, 10}, 10), Color{0.5f, 0.5f, 0.5f, 1});
  AddLight(LightKind::Ambient, {1, 1, 1, 1}, 0.1f);
  SceneObject* lamp = AddLight(LightKind::Point, {1, 1, 1, 1}, 1.0f, {-3, 1, 0});
  SceneObject* crate = Box("crate", {-3, 0.25f, 3}, glm::vec3(0.5f), {1, 0, 0, 1});
  camera->size = 6;
  Aim(90, 0, {0, 0, 0});
  Draw();
  const Pixel dark = At({3, 0, 0});
  scene.Copy(*lamp)->position = {3, 1, 0};
  scene.Copy(*crate)->position = {3, 0.25f, 3};
  Draw();
  EXPECT_EQ(painter.Stats().meshes, 3);
  EXPECT_GT(At({3, 0, 0}).r, dark.r + 30);
  ExpectPixel(At({3, 0.5f, 3}), kRed);
}

TEST_F(SceneRenderTest, RendersThroughTheScenesOwnCameraAndSurvivesNone) {
  Box("box", {0, 0, 0}, glm::vec3(1), {1, 0, 0, 1});
  camera->size = 2;
  Aim(0, 0, {0, 0, 0});
  ASSERT_TRUE(painter.Render(renderer, scene));
  EXPECT_EQ(painter.Stats().triangles, 2);
  cameraObject->active = false;
  EXPECT_TRUE(painter.Render(renderer, scene));
  EXPECT_EQ(painter.Stats().triangles, 0);
}

}  // namespace
}  // namespace lomberhal::engine
