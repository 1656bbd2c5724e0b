// The one orthographic camera of a scene: where it stands, the fixed way it
// looks, how much of the world it shows, and the conversions between world
// points and screen pixels (origin top left, y downwards).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <optional>

#include "engine/color.h"
#include "engine/scene_object.h"

namespace lomberhal::engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

// Attached to a scene object, the camera stands where the object stands and
// looks along its forward (+z); on its own it keeps a pose of its own.
class Camera : public Component {
 public:
  // Half the visible height in world units; the width follows the aspect.
  float size = 5.0f;
  // Depths (along forward) outside which nothing is drawn.
  float nearClip = 0.05f;
  float farClip = 1000.0f;
  // Filled behind the world before it is drawn, unless clear is off.
  Color background{0.16f, 0.17f, 0.2f, 1.0f};
  bool clear = true;

  // Pixels of the picture the camera fills; the scene renderer keeps this
  // equal to its target. Sizes below one pixel count as one.
  void SetViewport(int width, int height);
  glm::ivec2 Viewport() const { return viewport_; }
  float Aspect() const { return float(viewport_.x) / float(viewport_.y); }
  // World units per pixel.
  float UnitsPerPixel() const { return 2.0f * size / float(viewport_.y); }

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 world);
  glm::quat Rotation() const;
  void SetRotation(glm::quat world);

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

  // x and y in pixels, z the depth in world units along forward from the camera.
  glm::vec3 WorldToScreen(glm::vec3 world) const;
  // The world point at pixel (x, y) and the given depth along forward.
  glm::vec3 ScreenToWorld(glm::vec3 screen) const;
  // The ray through a pixel, starting on the camera's plane; with an
  // orthographic camera every ray runs along forward.
  Ray ScreenPointToRay(glm::vec2 screen) const;
  // Where the ray through a pixel meets the level plane y = height; nothing
  // when the camera looks parallel to it or the plane lies behind the camera.
  std::optional<glm::vec3> ScreenToGround(glm::vec2 screen, float height = 0.0f) const;

  std::unique_ptr<Component> Copy() const override;

 private:
  glm::ivec2 viewport_{1280, 800};
  glm::vec3 position_{0.0f};
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

// The first camera of the scene on an object that is shown; nullptr if none.
Camera* FindCamera(const Scene& scene);

}  // namespace lomberhal::engine
