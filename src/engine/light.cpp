// Gathering the scene's lights once a frame and lighting surface points.
#include "engine/light.h"

#include <algorithm>

#include "engine/rotation.h"

namespace lomberhal::engine {

namespace {
glm::vec3 Radiance(const Light& light) {
  return glm::vec3(light.color.r, light.color.g, light.color.b) * light.intensity;
}
}  // namespace

// Both lists and the ambient sum are rebuilt from nothing, so At answers from the last Gather and
// must be called after it.
void Lighting::Gather(const Scene& scene, glm::vec3 defaultAmbient) {
  ambient_ = glm::vec3(0.0f);
  directional_.clear();
  points_.clear();
  bool anyAmbient = false;
  for (const auto& object : scene.Objects()) {
    if (!object->ActiveInHierarchy()) continue;
    // Components() rather than GetAll: a steady frame allocates nothing.
    for (const auto& component : object->Components()) {
      const auto* light = dynamic_cast<const Light*>(component.get());
      if (light == nullptr || !light->enabled) continue;
      switch (light->kind) {
        case LightKind::Ambient:
          ambient_ += Radiance(*light);
          anyAmbient = true;
          break;
        case LightKind::Directional:
          // Forward is the way the light shines, and At needs the way back to it. A sun shining
          // along (0, -1, 0) is stored as (0, 1, 0), so a floor with normal (0, 1, 0) gets the
          // full cosine of 1.
          directional_.push_back({-ForwardOf(WorldRotation(*object)), Radiance(*light)});
          break;
        case LightKind::Point:
          // At divides by the range, so a point light without a positive one is left out.
          if (light->range > 0.0f)
            points_.push_back({object->WorldPosition(), Radiance(*light), light->range});
          break;
      }
    }
  }
  // The flag decides, not the sum: an ambient light of intensity 0 keeps the scene dark instead of
  // bringing the default back.
  if (!anyAmbient) ambient_ = defaultAmbient;
}

glm::vec3 Lighting::At(glm::vec3 point, glm::vec3 normal) const {
  glm::vec3 sum = ambient_;
  for (const Directional& d : directional_)
    sum += d.radiance * std::max(0.0f, glm::dot(normal, d.towardLight));
  for (const Point& p : points_) {
    const glm::vec3 toLight = p.position - point;
    const float distance = glm::length(toLight);
    // Past the range the squared fade would grow again, so the light must be dropped here.
    if (distance >= p.range) continue;
    // Full strength at the lamp, fading smoothly to nothing at its range.
    const float fade = (1.0f - distance / p.range) * (1.0f - distance / p.range);
    // At the lamp itself there is no direction to normalise, so the surface counts as facing it.
    // With range 10 and distance 5 the fade is 0.25; a facing of 0.5 then leaves an eighth of the
    // radiance.
    const float facing = distance > 1e-5f ? std::max(0.0f, glm::dot(normal, toLight / distance)) : 1.0f;
    sum += p.radiance * (fade * facing);
  }
  return sum;
}

}  // namespace lomberhal::engine
