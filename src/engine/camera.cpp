// Orthographic projection: a world point's offset from the camera, measured
// along its right, up and forward directions, gives pixels and depth.
#include "engine/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/rotation.h"

namespace lomberhal::engine {

// Converts between world points and pixels for an orthographic camera. Position and rotation come
// from the owning object when there is one, otherwise from the camera's own fields, and the
// conversions read them afresh on each call. The viewport is kept at one pixel or more because
// aspect and scale divide by its height.
void Camera::SetViewport(int width, int height) { viewport_ = {std::max(width, 1), std::max(height, 1)}; }

glm::vec3 Camera::Position() const { return Owner() ? Owner()->WorldPosition() : position_; }

void Camera::SetPosition(glm::vec3 world) {
  if (Owner())
    Owner()->SetWorldPosition(world);
  else
    position_ = world;
}

glm::quat Camera::Rotation() const { return Owner() ? WorldRotation(*Owner()) : rotation_; }

void Camera::SetRotation(glm::quat world) {
  world = glm::normalize(world);
  if (!Owner()) {
    rotation_ = world;
    return;
  }
  const SceneObject* parent = Owner()->Parent();
  // The object stores its rotation relative to its parent, so the parent's turn is taken out: 120°
  // in the world under a parent at 90° about the same axis leaves 30°.
  Owner()->rotation = parent ? glm::inverse(WorldRotation(*parent)) * world : world;
}

glm::vec3 Camera::WorldToScreen(glm::vec3 world) const {
  const glm::quat q = Rotation();
  const glm::vec3 d = world - Position();
  const float perPixel = UnitsPerPixel();
  const float x = glm::dot(d, q * glm::vec3(1.0f, 0.0f, 0.0f));
  const float y = glm::dot(d, q * glm::vec3(0.0f, 1.0f, 0.0f));
  const float z = glm::dot(d, q * glm::vec3(0.0f, 0.0f, 1.0f));
  // Screen y runs downwards, hence the minus. With size 5 and 1280 × 800 pixels a pixel is 0.0125
  // units, so a point 1 right and 1 up lands at (720, 320).
  return {viewport_.x * 0.5f + x / perPixel, viewport_.y * 0.5f - y / perPixel, z};
}

glm::vec3 Camera::ScreenToWorld(glm::vec3 screen) const {
  const glm::quat q = Rotation();
  const float perPixel = UnitsPerPixel();
  const float x = (screen.x - viewport_.x * 0.5f) * perPixel;
  const float y = (viewport_.y * 0.5f - screen.y) * perPixel;
  return Position() + q * glm::vec3(x, y, screen.z);
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  return {ScreenToWorld(glm::vec3(screen, 0.0f)), Forward()};
}

std::optional<glm::vec3> Camera::ScreenToGround(glm::vec2 screen, float height) const {
  const Ray ray = ScreenPointToRay(screen);
  // Nearly level rays are refused before the division, which would otherwise blow up.
  if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
  // From height 10 with direction y of -0.5, the plane at 0 is met at t = 20.
  const float t = (height - ray.origin.y) / ray.direction.y;
  if (t < 0.0f) return std::nullopt;
  return ray.origin + t * ray.direction;
}

std::unique_ptr<Component> Camera::Copy() const { return std::make_unique<Camera>(*this); }

Camera* FindCamera(const Scene& scene) {
  for (const auto& object : scene.Objects())
    if (object->ActiveInHierarchy())
      if (Camera* camera = object->Get<Camera>()) return camera;
  return nullptr;
}

}  // namespace lomberhal::engine
