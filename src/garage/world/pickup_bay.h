// The pickup counter's actor: the customer's vehicle, the customer, the
// cases staged on the counter and who stands there. The shift reads who is
// at the counter and sends the customer away; the bay's drive up and walk
// to the counter join with the counter's own rules.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/behaviour.h"
#include "model/booking.h"

namespace lomberhal {

class PickupBay : public engine::Behaviour {
 public:
  // ---- Set in the scene ------------------------------------------------------
  engine::SceneObject* vehicle = nullptr;
  engine::SceneObject* trailer = nullptr;
  engine::SceneObject* customer = nullptr;
  engine::SceneObject* leftLeg = nullptr;
  engine::SceneObject* rightLeg = nullptr;
  std::vector<engine::SceneObject*> bodies;  // one per collection vehicle
  std::vector<engine::SceneObject*> stagedCases;
  engine::SceneObject* folder = nullptr;
  engine::SceneObject* privateJacket = nullptr;
  engine::SceneObject* companyJacket = nullptr;
  // The counter point: also the shift's pickup work spot.
  engine::SceneObject* handover = nullptr;
  // The copy of the first staged case a returning customer carries in.
  engine::SceneObject* returnCase = nullptr;

  // ---- State -------------------------------------------------------------------
  Booking* Visitor = nullptr;
  bool Returning = false;
  bool AtCounter = false;
  CollectionVehicle DisplayedVehicle = CollectionVehicle::Auto;

  // Nobody at the counter, nothing shown.
  void ResetBay();
  // The customer walks back to the vehicle and drives off.
  void Leave();
  bool Leaving() const { return departure >= 0.0; }

 private:
  double departure = -1.0;
  glm::vec3 exitStart{0.0f}, customerStart{0.0f};
  glm::quat exitFacing{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace lomberhal
