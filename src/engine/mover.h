// Collision for the walking figures: static axis-aligned box colliders, and a
// character mover, an upright capsule that slides along them instead of
// passing through.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/scene_object.h"

namespace lomberhal::engine {

struct Aabb {
  glm::vec3 min{0.0f}, max{0.0f};
};

// A box in the owner's local space; in the world it counts as the axis-aligned
// box around it (a turned collider grows to hold its corners).
class BoxCollider : public Component {
 public:
  BoxCollider() = default;
  BoxCollider(glm::vec3 center, glm::vec3 size) : center(center), size(size) {}

  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  bool enabled = true;

  Aabb WorldBounds() const;
  std::unique_ptr<Component> Copy() const override { return std::make_unique<BoxCollider>(*this); }

  // A collider matching the bounds of the object's mesh (a unit box without one).
  static BoxCollider* FitToMesh(SceneObject& object);
};

enum CollisionFlags : unsigned { CollidedNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

// Moves its object; the capsule stands on the object's position + center.
class CharacterMover : public Component {
 public:
  float radius = 0.3f;
  float height = 1.8f;                 // end to end, at least 2 × radius
  glm::vec3 center{0.0f, 0.9f, 0.0f};  // local offset of the capsule's middle
  // Switched off, the mover ignores Move; the object can be placed freely.
  bool enabled = true;

  // Moves the object by motion (world units), stopping at colliders and
  // sliding along them. Starting inside a collider, it is pushed out first.
  // Returns the CollisionFlags met on the way.
  // One move covers at most 2048 half radii (about 300 units for a person).
  unsigned Move(glm::vec3 motion);
  // Puts the object at a world position at once, without collision.
  void Teleport(glm::vec3 worldPosition);

  bool IsGrounded() const { return (lastFlags_ & CollidedBelow) != 0; }
  unsigned LastFlags() const { return lastFlags_; }

  std::unique_ptr<Component> Copy() const override;

 private:
  unsigned lastFlags_ = CollidedNone;
  std::vector<Aabb> nearby_;  // reused between moves
};

}  // namespace lomberhal::engine
