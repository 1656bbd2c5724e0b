// Rotations of the 3D world: y is up and an object faces along its local +z,
// with its right hand along local +x. Angles are in degrees, as the scene and
// the garage rules give them.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace lomberhal::engine {

class SceneObject;

// Yaw about y, then pitch about x, then roll about z (applied roll first).
// A positive pitch tips the forward direction down, a yaw of 90 turns +z to +x.
glm::quat Euler(float pitchDegrees, float yawDegrees, float rollDegrees = 0.0f);

// The rotation whose forward is `forward` and whose up leans towards `up`.
// A zero forward, or one parallel to up, keeps the identity's roll-free choice.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f});

inline glm::vec3 ForwardOf(const glm::quat& q) { return q * glm::vec3(0.0f, 0.0f, 1.0f); }
inline glm::vec3 RightOf(const glm::quat& q) { return q * glm::vec3(1.0f, 0.0f, 0.0f); }
inline glm::vec3 UpOf(const glm::quat& q) { return q * glm::vec3(0.0f, 1.0f, 0.0f); }

// The object's rotation in the world: its own composed with its parents'.
glm::quat WorldRotation(const SceneObject& object);

}  // namespace lomberhal::engine
