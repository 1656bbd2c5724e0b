// Poses of the garage scene for its pictures and its benchmark: the busiest
// moment of a day in the expanded garage, as the shift would leave it.
#pragma once

#include <glm/glm.hpp>

#include "engine/light.h"
#include "engine/mover.h"
#include "engine/rotation.h"
#include "engine/scene_object.h"
#include "garage/world/garage_scene.h"
#include "garage/world/garage_scene_points.h"

namespace lomberhal::testing_support {

// The player pushing the cart with two cases across the dock, turned half
// away, mid-stride; the crew beside the van as it turns out of the bay with
// its tail lift half up; a customer with a trailer parked at the counter;
// the staff at work; a car passing on the street.
inline void PoseBusyStreet(GarageScene& g) {
  namespace pts = garage_points;
  g.starterGarage->active = false;
  g.deepGarage->active = true;
  g.walker->Teleport({-0.2f, pts::kFloor, -0.9f});
  g.body->rotation = engine::Euler(0.0f, 135.0f);
  g.leftLeg->rotation = engine::Euler(22.0f, 0.0f);
  g.rightLeg->rotation = engine::Euler(-22.0f, 0.0f);
  g.cartFrame->active = true;
  g.extraCase->active = true;
  g.cargo->active = true;
  g.cargo->position = pts::kCargoOnCart;

  // Three seconds into the departure: backed out, turning east.
  g.van->position = pts::kVanPark + glm::vec3(2.1f + 5.2f * 0.4f, 0.0f, -3.92f);
  g.van->rotation = glm::slerp(engine::Euler(0.0f, pts::kVanFacingYaw), engine::Euler(0.0f, 90.0f), 0.4f);
  g.tailLift->rotation = engine::Euler(60.0f, 0.0f);
  for (std::size_t i = 0; i < g.fleetBodies.size(); ++i) g.fleetBodies[i]->active = i == 2;
  g.crewActor->active = true;
  g.crewActor->position = {2.2f, pts::kStaffRoute.crewStanding, -1.6f};

  PickupBayParts& bay = g.pickup;
  bay.vehicle->active = true;
  for (std::size_t i = 0; i < bay.bodies.size(); ++i) bay.bodies[i]->active = i == 1;
  bay.trailer->rotation = engine::Euler(0.0f, -12.0f);
  bay.customer->active = true;
  bay.customer->position = bay.handover->WorldPosition() + pts::kCounterSpot;
  for (std::size_t i = 0; i < bay.stagedCases.size(); ++i) bay.stagedCases[i]->active = i < 4;

  // Staff: one fetching from a long rack, one at the tool board, one walking.
  g.homeStaff[0]->position = {-3.72f, pts::kStaffRoute.standing, 7.0f};
  g.homeStaff[1]->position = {-1.08f, pts::kStaffRoute.standing, 1.97f};
  g.homeStaff[2]->position = {4.6f, pts::kStaffRoute.standing, -0.6f};
  g.homeStaff[2]->rotation = engine::Euler(0.0f, 90.0f);

  g.traffic->position = pts::kTrafficStart + glm::vec3(28.0f, 0.0f, 0.0f);
}

}  // namespace lomberhal::testing_support
