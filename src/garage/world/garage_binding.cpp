// Binds the built scene to the shift: the bay's parts to the pickup bay, the
// scene's named objects to the controller's fields of the same names.
#include "garage/world/garage_binding.h"

#include "garage/world/garage_scene.h"
#include "garage/world/garage_shift.h"
#include "garage/world/pickup_bay.h"

namespace lomberhal {

namespace {
// Builds the scene, then wires it by copying the builder's results into two components: the pickup
// bay on the counter's object and the shift controller on an object of its own. The builder's
// result is a local that ends with BuildGarage, so a part that is not copied here never reaches
// the controller. Without a counter there is no bay, and the controller's pickup stays null.
PickupBay* BindBay(const PickupBayParts& parts) {
  if (parts.counter == nullptr) return nullptr;
  auto* bay = parts.counter->Add<PickupBay>();
  bay->vehicle = parts.vehicle;
  bay->trailer = parts.trailer;
  bay->customer = parts.customer;
  bay->leftLeg = parts.leftLeg;
  bay->rightLeg = parts.rightLeg;
  bay->bodies = parts.bodies;
  bay->stagedCases = parts.stagedCases;
  bay->folder = parts.folder;
  bay->privateJacket = parts.privateJacket;
  bay->companyJacket = parts.companyJacket;
  bay->handover = parts.handover;
  bay->returnCase = parts.returnCase;
  return bay;
}
}  // namespace

GarageShift* BuildGarage(engine::Scene& scene, PreferenceStore& preferences) {
  const GarageScene s = BuildGarageScene(scene);
  PickupBay* bay = BindBay(s.pickup);
  auto* g = scene.Create("Garage")->Add<GarageShift>(preferences);
  g->venue = s.venue;
  g->crewActor = s.crewActor;
  g->siteStops = s.siteStops;
  g->venueParts = s.venueParts;
  g->fleetBodies = s.fleetBodies;
  g->scenery = s.scenery;
  g->concertSinger = s.concertSinger;
  g->storyteller = s.storyteller;
  g->projectedFilm = s.projectedFilm;
  g->showLights = s.showLights;
  g->walker = s.walker;
  g->body = s.body;
  g->leftLeg = s.leftLeg;
  g->rightLeg = s.rightLeg;
  g->cargo = s.cargo;
  g->van = s.van;
  g->traffic = s.traffic;
  g->tailLift = s.tailLift;
  g->cartFrame = s.cartFrame;
  g->extraCase = s.extraCase;
  g->pickup = bay;
  g->overview = s.overview;
  g->stops = s.stops;
  // The order carries meaning: six dummies per article, so article 1 starts at index 6.
  g->stockDisplays = s.stockDisplays;
  g->starterGarage = s.starterGarage;
  g->deepGarage = s.deepGarage;
  g->longShelves = s.longShelves;
  // Nine dummies per article here, three at each shelf point: article 2, rank 4 is index 22, at
  // that rack's second point.
  g->longStock = s.longStock;
  g->homeStaff = s.homeStaff;
  g->sun = s.sun;
  return g;
}

}  // namespace lomberhal
