// The garage scene's fixed coordinates: where the shift's rules expect its
// points (work spots, the dock, the pickup bay's road, the house and its
// staff routes, the street, the camera's framing). The scene builder puts its
// objects here and the controller reads the same table, so a point moved in
// one place moves for both.
//
// World frame: y up, the garage's back wall towards +z, the street at z ≈ −10
// in front of it, the house to the right beyond x = 3, the venue far behind.
#pragma once

#include <glm/glm.hpp>

#include <array>

namespace lomberhal::garage_points {

// ---- Floors ------------------------------------------------------------------
// Garage slab, pavement and house floor; the street's asphalt lies lower.
constexpr float kFloor = 0.08f;
constexpr float kRoad = 0.055f;

// ---- Work spots (the `stops` list, in the work-spot order) --------------------
struct SpotPoint {
  const char* name;
  glm::vec3 at;
  float yaw;  // degrees; only the dock's frame is read by the rules
};
constexpr std::array<SpotPoint, 9> kStops{{
    {"Gereedschapsbord", {-1.08f, kFloor, 2.45f}, 90.0f},  // the board hangs on the wall to its right
    {"Rek speakers", {-5.3f, kFloor, 3.72f}, 0.0f},
    {"Rek spots", {-3.8f, kFloor, 3.72f}, 0.0f},
    {"Rek podiumdelen", {-2.3f, kFloor, 3.72f}, 0.0f},
    {"Laadvlak", {1.25f, kFloor, -1.1f}, 0.0f},  // faces the van's tail
    {"Poort", {-1.15f, kFloor, 4.25f}, 0.0f},
    {"Planningstafel", {6.35f, kFloor, 1.5f}, 0.0f},
    {"Thuiskantoor", {5.8f, kFloor, 3.0f}, 0.0f},
    {"Keuken", {9.35f, kFloor, 2.1f}, 0.0f},
}};
constexpr int kDockStop = 4;

// The dock is found by a rectangle in the dock point's own frame.
constexpr float kDockHalfWidth = 1.08f;
constexpr float kDockBehind = -0.78f, kDockAhead = 1.44f;
// Spots are found within 1.7 units (2.89 squared); the counter within 1.45.
constexpr float kSpotReachSquared = 2.89f;
constexpr float kCounterReachSquared = 2.1025f;

// The nine shelf points of the expanded garage, three per article, beside the
// long racks (which stand 0.72 to their right).
constexpr std::array<float, 3> kLongRackX{-5.0f, -3.0f, -1.0f};
constexpr std::array<float, 3> kLongShelfZ{6.2f, 7.4f, 8.6f};
constexpr float kLongShelfAisle = 0.72f;

// ---- Zone hints: where above a spot's point the hint points -------------------
struct HintOffsets {
  glm::vec3 repairBench{0.58f, 1.78f, 0.0f};
  glm::vec3 shelfExpanded{0.72f, 1.38f, 0.0f};
  glm::vec3 shelfStarter{0.0f, 1.38f, 0.74f};
  glm::vec3 dock{0.0f, 0.22f, 0.0f};
  glm::vec3 planningTable{-0.7f, 1.23f, 0.12f};
  glm::vec3 pickup{-1.02f, 1.5f, 0.0f};
  glm::vec3 homeOffice{0.0f, 1.23f, 1.05f};
  glm::vec3 kitchen{0.67f, 1.12f, 0.42f};
  glm::vec3 other{0.0f, 1.18f, 0.0f};
};
constexpr HintOffsets kHints{};
// The guide marker stands this high over its spot (the dock's lies on the
// floor markings); the broken-gear marker floats over the tool board.
constexpr float kMarkerRise = 1.05f, kDockMarkerRise = 0.09f;
constexpr glm::vec3 kBoardMarker{0.6f, 2.51f, 0.0f};

// ---- Camera ----------------------------------------------------------------------
// The camera's fixed angle (degrees) and the framing rules: overview focus and
// size, follow size; the camera stands 18 units back from its focus.
constexpr float kCameraPitch = 40.0f, kCameraYaw = 32.0f;
constexpr float kCameraDistance = 18.0f;
constexpr glm::vec3 kOverviewFocusStarter{1.8f, 1.15f, 1.98f};
constexpr glm::vec3 kOverviewFocusExpanded{1.8f, 1.15f, 3.35f};
constexpr float kVenueFocusRise = 1.0f;
struct CameraSize {
  float least, span, aspectFloor;  // size = max(least, span ÷ max(aspect, aspectFloor))
};
constexpr CameraSize kOverviewStarter{8.0f, 13.5f, 0.35f};
constexpr CameraSize kOverviewExpanded{9.4f, 15.0f, 0.35f};
constexpr CameraSize kFollow{5.55f, 4.75f, 0.48f};
// Following, the camera looks at the figure's chest rather than its feet.
constexpr glm::vec3 kFollowLookAt{0.0f, 0.9f, 0.0f};

// ---- The player --------------------------------------------------------------------
constexpr glm::vec3 kSpawn{-2.4f, kFloor, 1.3f};
// The carried case on the body: on the cart, or in the hands.
constexpr glm::vec3 kCargoOnCart{0.0f, 0.21f, 0.65f};
constexpr glm::vec3 kCargoInHands{0.0f, 0.52f, 0.35f};

// ---- Loading dock and van ---------------------------------------------------------
// The van stands nose-in in the right bay, its tail (and tail lift) at the dock.
constexpr glm::vec3 kVanPark{1.25f, 0.0f, 2.2f};
constexpr float kVanFacingYaw = 0.0f;
constexpr float kVanTailZ = -2.2f;     // the tail, in the van's own frame
constexpr float kLiftHingeY = 0.52f;   // the cargo floor
constexpr float kLiftLowered = -24.0f, kLiftClosed = 90.0f;

// ---- Pickup bay ---------------------------------------------------------------------
// The counter point (the Pickup spot) and the customers' road: in from the
// street, parked beside the pavement, out again on a curve to the east.
constexpr glm::vec3 kHandover{-5.3f, 0.005f, -0.9f};
constexpr glm::vec3 kCounterSpot{-0.55f, 0.075f, -0.15f};  // customer's place, from the handover
constexpr glm::vec3 kBayParked{-5.88f, kRoad, -3.83f};
constexpr glm::vec3 kBayPavement{-5.84f, kFloor, -2.91f};
constexpr glm::vec3 kBayExitRoad{21.0f, kRoad, -9.75f};
constexpr glm::vec3 kBayExitBend{1.0f, kRoad, -10.1f};
constexpr glm::vec3 kBayApproachStart{-24.0f, kRoad, -9.75f};
constexpr glm::vec3 kBayApproachBend{-11.5f, kRoad, -10.0f};
// Where the returned case rides: in the customer's hand, on the trailer.
constexpr glm::vec3 kCaseInHand{0.27f, 0.31f, 0.26f};
constexpr glm::vec3 kCaseOnTrailer{0.0f, 0.4f, -1.46f};

// ---- Street ----------------------------------------------------------------------------
constexpr float kStreetZ = -10.3f;          // the road's middle line
constexpr float kStreetHalfWidth = 1.9f;
constexpr glm::vec3 kTrafficStart{-26.0f, kRoad, -11.05f};  // the far lane, driving east
constexpr float kTrafficLoop = 52.0f, kTrafficSpeed = 3.2f;

// ---- The house beyond x = 3 --------------------------------------------------------------
constexpr float kHouseFrom = 3.0f;
// Lunch seats of the three crew roles; the first two face the table from
// behind it (yaw 180), the third from the front.
constexpr std::array<glm::vec3, 3> kLunchSeats{{{9.68f, 0.0f, 3.27f}, {10.65f, 0.0f, 3.27f}, {10.14f, 0.0f, 1.69f}}};
constexpr glm::vec3 kKitchenTable{10.15f, kFloor, 2.48f};
// Where idle staff wait in the garage: (0.7 r − 4.7, 0, 1.95).
constexpr glm::vec3 IdleSpot(int role) { return {0.7f * float(role) - 4.7f, 0.0f, 1.95f}; }
// Care work at the tool board: 0.48 (r − 1) along z from its point.
constexpr float kBoardSpacing = 0.48f;

// The staff's fixed waypoints between garage and house, and the heights they
// stand (or sit) at.
struct StaffRoute {
  // Towards the house.
  float frontLaneZ = -0.65f;       // out of the garage, straight to the front
  float frontLaneLeaveX = 1.25f;   // only left of here
  glm::vec2 houseCorner{8.0f, -0.58f};
  glm::vec2 houseDoor{8.0f, 0.68f};
  float doorFromX = 7.72f;
  glm::vec2 kitchenWay{8.72f, 3.33f};
  // Back to the garage.
  glm::vec2 kitchenWayBack{8.7f, 3.31f};
  glm::vec2 hallBack{8.0f, 0.42f};
  glm::vec2 doorBack{8.0f, -0.63f};
  glm::vec2 garageEntry{-2.3f, -0.62f};
  glm::vec2 dockDetour{-2.3f, -0.58f};
  float dockDetourFromX = -0.32f;
  // The cross aisle in front of the long racks.
  float backAisleZ = 4.48f, backAisleTargetZ = 4.4f, deepFromZ = 4.9f;
  float standing = 0.085f, seated = -0.08f, crewStanding = 0.06f;
};
constexpr StaffRoute kStaffRoute{};

// ---- The venue ---------------------------------------------------------------------------
// Far behind the garage, out of every garage view.
constexpr glm::vec3 kVenue{0.0f, 0.0f, 70.0f};
constexpr glm::vec3 kVenueArrival{-3.5f, 0.15f, -1.3f};  // the player, from the venue's position

}  // namespace lomberhal::garage_points
