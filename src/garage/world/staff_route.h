// The way the staff walk between the garage (x ≤ 3) and the house beyond it:
// one fixed waypoint at a time, chosen again every frame from where the
// figure stands and where it is going, so that nobody cuts through a wall.
#pragma once

#include <glm/glm.hpp>

namespace lomberhal {

// The next point to walk to, on the floor (x, z), from `at` towards `target`.
glm::vec2 StaffWaypoint(glm::vec2 at, glm::vec2 target);

}  // namespace lomberhal
