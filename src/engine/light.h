// Lights of the 3D world: the sun (a direction), point lights with a range,
// and the ambient light every surface receives. Surfaces are lit by Lambert's
// rule: each light adds colour × intensity × the cosine of its angle.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/color.h"
#include "engine/scene_object.h"

namespace lomberhal::engine {

enum class LightKind { Directional, Point, Ambient };

// A directional light shines along its object's forward (+z); a point light
// sits at its object's position and fades to nothing at range.
class Light : public Component {
 public:
  Light() = default;
  explicit Light(LightKind kind, Color color = {}, float intensity = 1.0f, float range = 10.0f)
      : kind(kind), color(color), intensity(intensity), range(range) {}

  LightKind kind = LightKind::Point;
  Color color;  // alpha unused
  float intensity = 1.0f;
  float range = 10.0f;
  bool enabled = true;

  std::unique_ptr<Component> Copy() const override { return std::make_unique<Light>(*this); }
};

// The lights of one frame, gathered in world space.
class Lighting {
 public:
  // The shown, enabled lights of the scene; ambient when it holds none.
  void Gather(const Scene& scene, glm::vec3 defaultAmbient);
  // The light falling on a surface at point with the unit normal, per channel
  // (it may exceed 1; the colour it multiplies is clamped afterwards).
  glm::vec3 At(glm::vec3 point, glm::vec3 normal) const;

 private:
  struct Directional {
    glm::vec3 towardLight, radiance;
  };
  struct Point {
    glm::vec3 position, radiance;
    float range;
  };
  glm::vec3 ambient_{0.0f};
  std::vector<Directional> directional_;
  std::vector<Point> points_;
};

}  // namespace lomberhal::engine
