// The venue's ways. The hall's fixed stage and the pieces that go up (decks
// in front of it, a PA stack on either side, the truss towers behind) fill
// its back half; the desk stands in the audience towards the front. The
// ways keep to the open floor in front of the decks and round the right PA.
#include "depot_venue.h"

#include "garage/world/garage_scene_points.h"

namespace lomberhal::career {

namespace {
namespace pts = garage_points;

// A point of the hall's floor, from the venue's own middle.
glm::vec3 Hall(float x, float z) { return pts::kVenue + glm::vec3(x, pts::kFloor, z); }

// The three task places and the desk's, as the prompts appear there; each
// stands within reach of its task and clear of what goes up.
const glm::vec3 StageDecks = Hall(-1.2f, 0.1f);
constexpr float PaStackZ = 0.8f;
const glm::vec3 PaStack = Hall(-3.7f, PaStackZ);
const glm::vec3 Truss = Hall(4.7f, 3.0f);
const glm::vec3 Desk = Hall(-0.8f, -2.0f);
// The floor in front of the decks, and its corner beside the right PA.
constexpr float FrontAisleZ = 0.5f;
constexpr float RightAisleX = 4.7f;
}  // namespace

glm::vec3 VenueArrival() { return pts::kVenue + pts::kVenueArrival; }

glm::vec3 HomeFromTheRoad() {
  const glm::vec3 dock = pts::kStops[static_cast<std::size_t>(pts::kDockStop)].at;
  return {dock.x, pts::kFloor, dock.z - 0.6f};
}

std::vector<glm::vec3> ToSetupTask(std::int32_t task) {
  switch (task) {
    case 0:
      return {StageDecks};
    case 1:
      return {PaStack};
    default:
      return {Hall(RightAisleX, PaStackZ), Truss};
  }
}

std::vector<glm::vec3> ToDesk() {
  return {Hall(RightAisleX, FrontAisleZ), Hall(Desk.x - pts::kVenue.x, FrontAisleZ), Desk};
}

std::vector<glm::vec3> ToStageStrike() { return {StageDecks}; }

}  // namespace lomberhal::career
