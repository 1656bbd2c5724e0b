// The pickup bay's visitor: cleared for a new morning, or sent away.
#include "garage/world/pickup_bay.h"

namespace lomberhal {

namespace {
void Hide(engine::SceneObject* o) {
  if (o) o->active = false;
}
}  // namespace

void PickupBay::ResetBay() {
  Visitor = nullptr;
  departure = -1.0;
  Returning = false;
  AtCounter = false;
  Hide(vehicle);
  Hide(customer);
  Hide(returnCase);
  for (engine::SceneObject* c : stagedCases) Hide(c);
}

void PickupBay::Leave() {
  if (vehicle == nullptr || !vehicle->active || Leaving()) return;
  exitStart = vehicle->position;
  exitFacing = vehicle->rotation;
  if (customer) customerStart = customer->position;
  departure = 0.0;
  AtCounter = false;
  Hide(returnCase);
}

}  // namespace lomberhal
