// The garage scene, built in code: the garage on the quay with its shelves,
// tool board, loading dock and van, the pickup counter, the house next door,
// the street with its traffic, the venue far behind, the figures, a sun and
// the one orthographic camera. BuildGarageScene returns every object the
// shift controller drives, under the names the controller's fields carry.
#pragma once

#include <vector>

namespace lomberhal::engine {
class Camera;
class CharacterMover;
class Light;
class Scene;
class SceneObject;
}  // namespace lomberhal::engine

namespace lomberhal {

// The pickup counter and everything its bay moves: the customer's vehicle
// (one body per collection vehicle: car, car with trailer, van), the customer
// with legs and clothing, the cases staged on the counter and the copy of the
// first one that a returning customer carries in.
struct PickupBayParts {
  engine::SceneObject* counter = nullptr;  // the bay's own object
  engine::SceneObject* vehicle = nullptr;
  engine::SceneObject* trailer = nullptr;  // pivots at the tow bar, under vehicle
  engine::SceneObject* customer = nullptr;
  engine::SceneObject* leftLeg = nullptr;
  engine::SceneObject* rightLeg = nullptr;
  std::vector<engine::SceneObject*> bodies;       // Auto, Aanhanger, Bestelbus
  std::vector<engine::SceneObject*> stagedCases;  // on the counter, first one first
  engine::SceneObject* folder = nullptr;
  engine::SceneObject* privateJacket = nullptr;
  engine::SceneObject* companyJacket = nullptr;
  engine::SceneObject* handover = nullptr;
  // "Flightcase van retourklant": made with the scene, so that it exists
  // before anything shows it; hidden, under the counter.
  engine::SceneObject* returnCase = nullptr;
};

struct GarageScene {
  // ---- Venue and production --------------------------------------------------
  engine::SceneObject* venue = nullptr;  // hidden until a production is on site
  engine::SceneObject* crewActor = nullptr;
  std::vector<engine::SceneObject*> siteStops;   // stage, PA, spots, mixing desk
  std::vector<engine::SceneObject*> venueParts;  // 3: the show's lights; 4 to 6: the set-up pieces
  std::vector<engine::SceneObject*> fleetBodies;  // one per vehicle type, under van
  std::vector<engine::SceneObject*> scenery;      // one dressing per specialty
  engine::SceneObject* concertSinger = nullptr;
  engine::SceneObject* storyteller = nullptr;
  engine::SceneObject* projectedFilm = nullptr;
  std::vector<engine::Light*> showLights;

  // ---- The player ---------------------------------------------------------------
  engine::CharacterMover* walker = nullptr;
  engine::SceneObject* body = nullptr;
  engine::SceneObject* leftLeg = nullptr;  // direct children of body, named "Been"
  engine::SceneObject* rightLeg = nullptr;
  engine::SceneObject* cargo = nullptr;      // under body
  engine::SceneObject* cartFrame = nullptr;  // under body
  engine::SceneObject* extraCase = nullptr;  // under cartFrame

  // ---- Vehicles -------------------------------------------------------------------
  engine::SceneObject* van = nullptr;
  engine::SceneObject* tailLift = nullptr;  // under van, pivots at the cargo floor
  engine::SceneObject* traffic = nullptr;
  PickupBayParts pickup;

  // ---- Garage -------------------------------------------------------------------------
  engine::Camera* overview = nullptr;
  std::vector<engine::SceneObject*> stops;          // in the work-spot order
  std::vector<engine::SceneObject*> stockDisplays;  // grouped per article
  engine::SceneObject* starterGarage = nullptr;
  engine::SceneObject* deepGarage = nullptr;
  std::vector<engine::SceneObject*> longShelves;  // 3 per article
  std::vector<engine::SceneObject*> longStock;    // grouped per article
  std::vector<engine::SceneObject*> homeStaff;    // one per crew role

  // ---- Named points and lights -------------------------------------------------------
  engine::SceneObject* planningTable = nullptr;  // = stops[6]
  engine::SceneObject* homeOffice = nullptr;     // = stops[7]
  engine::SceneObject* kitchen = nullptr;        // = stops[8]
  std::vector<engine::SceneObject*> lunchSeats;  // one per crew role
  engine::SceneObject* street = nullptr;         // the road's middle in front of the garage
  engine::Light* sun = nullptr;
};

// Builds the whole scene into `scene` (which may already hold other objects)
// and returns its parts. The camera frames the player as following does.
GarageScene BuildGarageScene(engine::Scene& scene);

}  // namespace lomberhal
