// The venue as a player learns it on the first visit: where the figure
// arrives, where each set-up task, the mixing desk and the strike are done,
// and the ways between them around the stage, the PA and the desk. Points
// are on the hall's floor, in world units.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace lomberhal::career {

// Where the drive out puts the figure, and where the drive home puts it (at
// the dock, a step back from the van's tail).
glm::vec3 VenueArrival();
glm::vec3 HomeFromTheRoad();

// The corner points from the arrival (or the last task) to the place of a
// set-up task (0 stage decks, 1 PA, 2 spots), the desk, and the stage's
// strike; each list ends where the task is done.
std::vector<glm::vec3> ToSetupTask(std::int32_t task);
std::vector<glm::vec3> ToDesk();
std::vector<glm::vec3> ToStageStrike();

}  // namespace lomberhal::career
