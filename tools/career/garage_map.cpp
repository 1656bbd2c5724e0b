// The ways through the garage. The floor has three parts joined by fixed
// corner points: inside (the starter garage with the counter, and the
// expansion behind it), the yard in front of the van, and the house with its
// door in the front wall.
#include "garage_map.h"

#include <array>

#include "garage/world/garage_scene_points.h"

namespace lomberhal::career {

namespace {
namespace pts = garage_points;

glm::vec3 Floor(float x, float z) { return {x, pts::kFloor, z}; }
glm::vec3 Stop(int i) { return pts::kStops[static_cast<std::size_t>(i)].at; }

enum class Part { Inside, Yard, House };

// The inside's corner point south of the partition, the yard's in front of
// the van's nose, and the house door outside and in.
const glm::vec3 InsideHub = Floor(-1.6f, 0.8f);
const glm::vec3 YardHub = Floor(0.0f, -0.6f);
const glm::vec3 DoorOutside = Floor(8.0f, -0.6f);
const glm::vec3 DoorInside = Floor(8.0f, 1.0f);
// The expansion is walked along the lanes beside its racks, entered from
// the old back wall's line; the lane of the third rack keeps clear of the
// gate post.
constexpr float ExpansionFrom = 4.9f;
constexpr float LaneEntry = 4.6f;
constexpr std::array<float, 3> LaneX{-6.0f, -4.0f, -2.2f};

Part PartOf(glm::vec3 p) {
  if (p.x > 3.2f && p.z > 0.14f) return Part::House;
  if (p.x < -0.34f && p.z > -0.3f) return Part::Inside;
  return Part::Yard;
}
bool InExpansion(glm::vec3 p) { return p.z > ExpansionFrom && p.x < 3.0f; }
glm::vec3 LaneMouth(glm::vec3 p) { return Floor(p.x, LaneEntry); }

void Add(std::vector<glm::vec3>& route, glm::vec3 p) {
  if (route.empty() || route.back() != p) route.push_back(p);
}
}  // namespace

// Work places stand a little off the furniture they belong to: a figure
// brushing a table edge slides along it and its steps no longer add up.
glm::vec3 ToolBoard() { return Stop(0) + glm::vec3(-0.25f, 0.0f, 0.0f); }
glm::vec3 Dock() { return Stop(pts::kDockStop); }
glm::vec3 Gate() { return Stop(5); }
glm::vec3 PlanningTable() { return Stop(6) + glm::vec3(0.25f, 0.0f, 0.0f); }
glm::vec3 HomeOffice() { return Stop(7); }
glm::vec3 Kitchen() { return Stop(8); }
glm::vec3 Counter() { return Floor(-5.3f, 0.1f); }
glm::vec3 Spawn() { return pts::kSpawn; }

glm::vec3 Shelf(std::int32_t kind, bool expanded) {
  const auto k = static_cast<std::size_t>(kind < 0 ? 0 : kind > 2 ? 2 : kind);
  return expanded ? Floor(LaneX[k], pts::kLongShelfZ[0]) : Stop(static_cast<int>(k) + 1);
}

// The counter's back edge is at z −0.35 and the left wall's face at x −6.6;
// the figure stops a little over 0.3 short of each (as walked and measured).
// Both stand in the starter garage and the expanded one alike.
AnchorCorner CounterCorner() { return {Floor(-5.8f, 0.45f), -0.042f, 0.3f, -6.32f, 1.0f}; }

std::vector<glm::vec3> Route(glm::vec3 from, glm::vec3 to) {
  std::vector<glm::vec3> route;
  const Part a = PartOf(from), b = PartOf(to);
  if (InExpansion(from)) Add(route, LaneMouth(from));
  if (a != b) {
    if (a == Part::Inside) Add(route, InsideHub);
    if (a == Part::House) Add(route, DoorInside), Add(route, DoorOutside);
    Add(route, YardHub);
    if (b == Part::Inside) Add(route, InsideHub);
    if (b == Part::House) Add(route, DoorOutside), Add(route, DoorInside);
  }
  if (InExpansion(to)) Add(route, LaneMouth(to));
  Add(route, to);
  return route;
}

}  // namespace lomberhal::career
