// The garage as a player learns it by walking around: where each work spot
// is, and the ways between the garage floor, the yard and the house that
// keep clear of the van, the walls and the racks.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace lomberhal::career {

// Where to stand to work at each place.
glm::vec3 ToolBoard();
glm::vec3 Dock();
glm::vec3 Gate();
glm::vec3 PlanningTable();
glm::vec3 HomeOffice();
glm::vec3 Kitchen();
glm::vec3 Counter();  // behind it, where the customer is served
glm::vec3 Spawn();
// The shelf of an article (0 speakers, 1 spots, 2 stage decks): the starter
// racks, or the first long rack of the article once the garage is expanded.
glm::vec3 Shelf(std::int32_t kind, bool expanded);

// A corner to find one's place by: walk from `approach` south into the back
// of the counter (the figure stops at `againstCounterZ`), step back to
// `lineZ`, then west into the left wall (it stops at `againstWallX`).
struct AnchorCorner {
  glm::vec3 approach;
  float againstCounterZ, lineZ, againstWallX, overshoot;
};
AnchorCorner CounterCorner();

// The corner points from one floor point to another, the last one `to`.
std::vector<glm::vec3> Route(glm::vec3 from, glm::vec3 to);

}  // namespace lomberhal::career
