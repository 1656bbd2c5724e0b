// Binds the built scene to the shift: the bay's parts to the pickup bay, and
// the scene, whole, to the controller.
#include "garage/world/garage_binding.h"

#include <utility>

#include "engine/scene_object.h"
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
  // The scene and its bay come first: the controller's object is made last.
  GarageScene built = BuildGarageScene(scene);
  PickupBay* bay = BindBay(built.pickup);
  auto* g = scene.Create("Garage")->Add<GarageShift>(preferences);
  g->scene = std::move(built);
  g->pickup = bay;
  return g;
}

}  // namespace lomberhal
