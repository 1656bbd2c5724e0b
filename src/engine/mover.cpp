// The capsule mover: the motion is cut into steps shorter than half the
// radius, and after each step the capsule is pushed out of every box it
// overlaps along the shortest way. Removing the part of the motion that runs
// into a box is what makes the figure slide along walls.
#include "engine/mover.h"

#include <algorithm>
#include <cmath>

#include "engine/mesh.h"

namespace lomberhal::engine {

namespace {

constexpr int kMaxSteps = 2048;
constexpr int kResolvePasses = 4;

bool IsWithin(const SceneObject* object, const SceneObject* root) {
  for (const SceneObject* o = object; o; o = o->Parent())
    if (o == root) return true;
  return false;
}

bool Overlaps(const Aabb& a, const Aabb& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

struct Capsule {
  glm::vec3 middle;
  float halfSegment, radius;
};

// The shortest push that takes the capsule out of the box; zero when apart.
glm::vec3 PushOut(const Capsule& c, const Aabb& box) {
  const float y0 = c.middle.y - c.halfSegment, y1 = c.middle.y + c.halfSegment;
  glm::vec3 d(c.middle.x - std::clamp(c.middle.x, box.min.x, box.max.x), 0.0f,
              c.middle.z - std::clamp(c.middle.z, box.min.z, box.max.z));
  if (y1 < box.min.y)
    d.y = y1 - box.min.y;
  else if (y0 > box.max.y)
    d.y = y0 - box.max.y;
  const float distance = glm::length(d);
  if (distance >= c.radius) return glm::vec3(0.0f);
  if (distance > 1e-6f) return d / distance * (c.radius - distance);
  // The capsule's axis runs through the box: leave by the nearest side.
  const float r = c.radius;
  const float ways[6] = {box.max.x + r - c.middle.x, c.middle.x - (box.min.x - r),
                         box.max.y + r - y0,         y1 - (box.min.y - r),
                         box.max.z + r - c.middle.z, c.middle.z - (box.min.z - r)};
  const glm::vec3 dirs[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  int best = 0;
  for (int i = 1; i < 6; ++i)
    if (ways[i] < ways[best]) best = i;
  return dirs[best] * ways[best];
}

unsigned FlagFor(glm::vec3 push) {
  const float length = glm::length(push);
  if (push.y > 0.5f * length) return CollidedBelow;
  if (push.y < -0.5f * length) return CollidedAbove;
  return CollidedSides;
}

}  // namespace

Aabb BoxCollider::WorldBounds() const {
  const glm::mat4 m = Owner() ? Owner()->WorldMatrix() : glm::mat4(1.0f);
  Aabb out{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner = center + size * (glm::vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1) - 0.5f);
    const glm::vec3 w(m * glm::vec4(corner, 1.0f));
    out.min = glm::min(out.min, w);
    out.max = glm::max(out.max, w);
  }
  return out;
}

BoxCollider* BoxCollider::FitToMesh(SceneObject& object) {
  if (const auto* renderer = object.Get<MeshRenderer>(); renderer && renderer->mesh) {
    const Mesh& mesh = *renderer->mesh;
    return object.Add<BoxCollider>((mesh.boundsMin + mesh.boundsMax) * 0.5f, mesh.boundsMax - mesh.boundsMin);
  }
  return object.Add<BoxCollider>();
}

unsigned CharacterMover::Move(glm::vec3 motion) {
  lastFlags_ = CollidedNone;
  SceneObject* owner = Owner();
  // A broken frame time can hand over a motion that is not a number; the
  // figure then stays where it is rather than vanishing.
  if (!enabled || owner == nullptr || !std::isfinite(motion.x + motion.y + motion.z)) return lastFlags_;

  // Steps of at most half the radius cannot pass a wall of any thickness; a
  // move longer than kMaxSteps such steps is cut short (jumps are Teleport's).
  const float longest = std::max(radius * 0.5f, 1e-3f);
  if (const double length = glm::length(glm::dvec3(motion)); length > longest * kMaxSteps)
    motion = glm::vec3(glm::dvec3(motion) * (longest * kMaxSteps / length));
  Capsule capsule{owner->WorldPosition() + center, std::max(0.0f, height * 0.5f - radius), radius};
  const glm::vec3 reach(radius + 0.01f, capsule.halfSegment + radius + 0.01f, radius + 0.01f);
  const Aabb swept{glm::min(capsule.middle, capsule.middle + motion) - reach,
                   glm::max(capsule.middle, capsule.middle + motion) + reach};
  nearby_.clear();
  if (const Scene* scene = owner->OwnerScene())
    for (const auto& object : scene->Objects()) {
      if (!object->ActiveInHierarchy() || IsWithin(object.get(), owner)) continue;
      for (const auto& component : object->Components())
        if (const auto* collider = dynamic_cast<const BoxCollider*>(component.get());
            collider && collider->enabled)
          if (const Aabb box = collider->WorldBounds(); Overlaps(box, swept)) nearby_.push_back(box);
    }

  auto resolve = [&] {
    for (int pass = 0; pass < kResolvePasses; ++pass) {
      bool pushed = false;
      for (const Aabb& box : nearby_) {
        const glm::vec3 push = PushOut(capsule, box);
        if (push == glm::vec3(0.0f)) continue;
        capsule.middle += push;
        lastFlags_ |= FlagFor(push);
        pushed = true;
      }
      if (!pushed) break;
    }
  };

  const int steps =
      static_cast<int>(std::clamp(std::ceil(glm::length(motion) / longest), 1.0f, float(kMaxSteps)));
  resolve();
  for (int i = 0; i < steps; ++i) {
    capsule.middle += motion / float(steps);
    resolve();
  }
  owner->SetWorldPosition(capsule.middle - center);
  return lastFlags_;
}

void CharacterMover::Teleport(glm::vec3 worldPosition) {
  lastFlags_ = CollidedNone;
  if (Owner()) Owner()->SetWorldPosition(worldPosition);
}

std::unique_ptr<Component> CharacterMover::Copy() const {
  auto copy = std::make_unique<CharacterMover>();
  copy->radius = radius;
  copy->height = height;
  copy->center = center;
  copy->enabled = enabled;
  return copy;
}

}  // namespace lomberhal::engine
