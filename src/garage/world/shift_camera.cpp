// The one orthographic camera: it follows the player at the arm it had at
// start, or shows the whole garage, and glides to either; its turn never changes.
#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/mover.h"
#include "garage/world/garage_shift.h"

namespace lomberhal {

void GarageShift::FollowCamera(double dt) {
  if (scene.overview == nullptr) return;
  const float aspect = scene.overview->Aspect();
  float size;
  glm::vec3 target;
  if (OverviewMode) {
    size = State.HasWarehouse ? std::max(9.4f, 15.0f / std::max(aspect, 0.35f))
                              : std::max(8.0f, 13.5f / std::max(aspect, 0.35f));
    glm::vec3 focus = State.HasWarehouse ? glm::vec3(1.8f, 1.15f, 3.35f) : glm::vec3(1.8f, 1.15f, 1.98f);
    if (stage.AtVenue() && scene.venue) focus = scene.venue->WorldPosition() + glm::vec3(0.0f, 1.0f, 0.0f);
    target = focus - 18.0f * scene.overview->Forward();
  } else {
    size = std::max(5.55f, 4.75f / std::max(aspect, 0.48f));
    const glm::vec3 player = scene.walker && scene.walker->Owner() ? scene.walker->Owner()->WorldPosition() : motion.spawn;
    target = player + motion.cameraArm;
  }
  const float k = std::clamp(1.0f - std::exp(-6.0f * static_cast<float>(dt)), 0.0f, 1.0f);
  scene.overview->size += k * (size - scene.overview->size);
  scene.overview->SetPosition(scene.overview->Position() + k * (target - scene.overview->Position()));
}

}  // namespace lomberhal
