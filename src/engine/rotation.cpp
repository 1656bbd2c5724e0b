// Euler angles, look rotations and world rotations of scene objects.
#include "engine/rotation.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene_object.h"

namespace lomberhal::engine {

glm::quat Euler(float pitchDegrees, float yawDegrees, float rollDegrees) {
  const glm::quat yaw = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
  const glm::quat pitch = glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
  const glm::quat roll = glm::angleAxis(glm::radians(rollDegrees), glm::vec3(0.0f, 0.0f, 1.0f));
  // The rightmost factor acts first. A pitch of 90 takes +z to -y, and the yaw then leaves that
  // direction where it is.
  return yaw * pitch * roll;
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  const float length = glm::length(forward);
  // Written as a negated test so that a length that is not a number also gives the identity.
  if (!(length > 1e-6f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 f = forward / length;
  glm::vec3 right = glm::cross(up, f);
  if (glm::length(right) < 1e-6f) {
    // Looking straight along up: keep the world's +x (or +z) to the right.
    right = glm::cross(glm::vec3(0.0f, 0.0f, f.y > 0.0f ? -1.0f : 1.0f), f);
    // Reached when up is not y and forward runs along z, where the first substitute gives zero as
    // well.
    if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), f);
  }
  right = glm::normalize(right);
  const glm::vec3 trueUp = glm::cross(f, right);
  // The columns are the images of +x, +y and +z, so +z lands on f.
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

glm::quat WorldRotation(const SceneObject& object) {
  glm::quat q = object.rotation;
  // Each parent multiplies from the left and so acts after its child; normalising at the end
  // removes the rounding a long chain gathers.
  for (const SceneObject* p = object.Parent(); p; p = p->Parent()) q = p->rotation * q;
  return glm::normalize(q);
}

}  // namespace lomberhal::engine
