// The venue as a player learns it on the first visit: where the figure
// arrives, where each set-up task, the mixing desk and the strike are done,
// and the way between them along the open floor in front of the stage.
// Points are on the hall's floor, in world units.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace lomberhal::career {

// Where the drive out puts the figure, and where the drive home puts it (at
// the dock, a step back from the van's tail).
glm::vec3 VenueArrival();
glm::vec3 HomeFromTheRoad();

// Where a set-up task is done (0 stage decks, 1 PA, 2 spots), the desk, and
// the stage's strike: each within reach of its task, clear of what goes up.
glm::vec3 SetupPlace(std::int32_t task);
glm::vec3 DeskPlace();
glm::vec3 StageStrikePlace();

// The corner points from one place in the hall to another, the last `to`.
std::vector<glm::vec3> VenueRoute(glm::vec3 from, glm::vec3 to);

}  // namespace lomberhal::career
