// A headless window holding the garage scene, with the camera framed the way
// the shift frames it (following the player, or the overview of the whole
// garage), and readers of what a frame shows where.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/camera.h"
#include "engine/headless.h"
#include "engine/mover.h"
#include "engine/rotation.h"
#include "engine/scene_renderer.h"
#include "garage/world/garage_scene.h"
#include "garage/world/garage_scene_points.h"

namespace lomberhal::testing_support {

inline float FramedSize(const garage_points::CameraSize& s, float aspect) {
  return std::max(s.least, s.span / std::max(aspect, s.aspectFloor));
}

struct GarageSceneRun {
  explicit GarageSceneRun(int width = 1280, int height = 800)
      : run(std::make_unique<engine::Headless>(engine::HeadlessOptions{width, height})),
        garage(BuildGarageScene(run->GetScene())),
        aspect(float(width) / float(height)),
        arm(garage.overview->Position() - garage.walker->Owner()->WorldPosition()) {}

  engine::SceneObject* Player() const { return garage.walker->Owner(); }

  // The camera as the shift puts it once it has glided to its target.
  void Follow() {
    garage.overview->size = FramedSize(garage_points::kFollow, aspect);
    garage.overview->SetPosition(Player()->WorldPosition() + arm);
  }
  void Overview(bool expanded) {
    garage.overview->size =
        FramedSize(expanded ? garage_points::kOverviewExpanded : garage_points::kOverviewStarter, aspect);
    const glm::vec3 focus =
        expanded ? garage_points::kOverviewFocusExpanded : garage_points::kOverviewFocusStarter;
    garage.overview->SetPosition(focus - garage.overview->Forward() * garage_points::kCameraDistance);
  }
  // The garage after the expansion: the long racks instead of the shelves.
  void Expand(bool on) {
    garage.starterGarage->active = !on;
    garage.deepGarage->active = on;
  }

  const engine::Runtime::Capture& Draw() {
    run->Frames(1);
    return run->Frame();
  }
  engine::Rgba8 PixelAt(glm::vec3 world) {
    const glm::vec3 s = garage.overview->WorldToScreen(world);
    const auto& f = run->Frame();
    return f.At(std::clamp(int(s.x), 0, f.width - 1), std::clamp(int(s.y), 0, f.height - 1));
  }
  // Whether the object shows at the world point: the pixel there changes
  // when the object is hidden.
  bool Shows(engine::SceneObject* object, glm::vec3 world) {
    Draw();
    const engine::Rgba8 with = PixelAt(world);
    object->active = false;
    Draw();
    const engine::Rgba8 without = PixelAt(world);
    object->active = true;
    return std::abs(with.r - without.r) + std::abs(with.g - without.g) + std::abs(with.b - without.b) > 12;
  }
  // Rings in the painting order of the current view (a renderer of our own
  // on the window's, so its counts can be read): none, or some piece may be
  // painted over by what stands behind it.
  int Rings() {
    engine::SceneRenderer painter;
    painter.Render(run->Engine().Renderer(), run->GetScene(), *garage.overview);
    return painter.Stats().rings;
  }
  // Writes the frame into garage_scene_screenshots/ in the test folder, and
  // checks its painting order holds no ring.
  void Shot(const std::string& name) {
    EXPECT_EQ(Rings(), 0) << name;
    Draw();
    const std::filesystem::path dir = std::filesystem::current_path() / "garage_scene_screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(run->Screenshot(dir / (name + ".png"))) << name;
  }

  std::unique_ptr<engine::Headless> run;
  GarageScene garage;
  float aspect;
  glm::vec3 arm;
};

}  // namespace lomberhal::testing_support
