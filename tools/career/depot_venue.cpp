// The venue's ways. The hall's fixed stage and the pieces that go up (decks
// in front of it, a PA stack on either side, the truss towers behind) fill
// its back half; the desk stands in the audience towards the front. Every
// way runs along the aisle in front of the decks, which nothing blocks.
#include "depot_venue.h"

#include <algorithm>
#include <array>

#include "garage/world/garage_scene_points.h"

namespace lomberhal::career {

namespace {
namespace pts = garage_points;

// A point of the hall's floor, from the venue's own middle.
glm::vec3 Hall(float x, float z) { return pts::kVenue + glm::vec3(x, pts::kFloor, z); }

// The places of the stage decks, the left PA and the truss (beside the
// right PA, round its outer side), and the desk's from the audience.
const std::array<glm::vec3, 3> SetupPlaces{Hall(-1.2f, 0.1f), Hall(-3.7f, 0.8f), Hall(4.7f, 3.0f)};
const glm::vec3 Desk = Hall(-0.8f, -2.0f);
constexpr float AisleZ = 0.5f;

float Local(float world, float venue) { return world - venue; }
}  // namespace

glm::vec3 VenueArrival() { return pts::kVenue + pts::kVenueArrival; }

glm::vec3 HomeFromTheRoad() {
  const glm::vec3 dock = pts::kStops[static_cast<std::size_t>(pts::kDockStop)].at;
  return {dock.x, pts::kFloor, dock.z - 0.6f};
}

glm::vec3 SetupPlace(std::int32_t task) {
  return SetupPlaces[static_cast<std::size_t>(std::clamp(task, 0, 2))];
}
glm::vec3 DeskPlace() { return Desk; }
glm::vec3 StageStrikePlace() { return SetupPlaces[0]; }

std::vector<glm::vec3> VenueRoute(glm::vec3 from, glm::vec3 to) {
  return {Hall(Local(from.x, pts::kVenue.x), AisleZ), Hall(Local(to.x, pts::kVenue.x), AisleZ), to};
}

}  // namespace lomberhal::career
