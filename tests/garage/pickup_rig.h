// The pickup bay's parts as plain scene objects (the vehicle with its three
// bodies and the trailer, the customer with legs and clothing, six staged
// cases and the handover point), and bookings that come to the counter.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene_object.h"
#include "garage/world/pickup_bay.h"
#include "model/season.h"

namespace lomberhal::testing {

inline constexpr glm::vec3 kBayHandover{-5.3f, 0.005f, -0.9f};

// Fills a bay with parts under its own object (which stands at the origin).
inline void FurnishBay(engine::Scene& scene, PickupBay& bay, bool withReturnCase = true) {
  engine::SceneObject* root = bay.Owner();
  bay.handover = scene.Create("Overdracht", root);
  bay.handover->position = kBayHandover;
  bay.vehicle = scene.Create("Klantvoertuig", root);
  for (const char* name : {"Auto", "Aanhanger", "Bestelbus"}) bay.bodies.push_back(scene.Create(name, bay.vehicle));
  bay.trailer = scene.Create("Aanhangwagen", bay.bodies[1]);
  bay.trailer->position = {0.0f, 0.0f, -1.2f};
  bay.customer = scene.Create("Klant", root);
  bay.leftLeg = scene.Create("Been", bay.customer);
  bay.rightLeg = scene.Create("Been", bay.customer);
  bay.privateJacket = scene.Create("Jas", bay.customer);
  bay.companyJacket = scene.Create("Colbert", bay.customer);
  bay.folder = scene.Create("Map", bay.customer);
  for (int i = 0; i < 6; ++i) bay.stagedCases.push_back(scene.Create("Klaargezette case", root));
  if (withReturnCase) bay.returnCase = scene.Create("Flightcase van retourklant", root);
  bay.ResetBay();
}

// A pickup order packed for the counter.
inline std::unique_ptr<Booking> PickupOrder(std::int32_t id, std::int32_t minute,
                                            CollectionVehicle vehicle = CollectionVehicle::Auto) {
  auto job = std::make_unique<Booking>();
  job->Id = id;
  job->Title = "Buurtborrel";
  job->Client = "Fenne de Wit";
  job->IsPickup = true;
  job->Stage = Stage::Packed;
  job->Kit = {2, 1, 1};
  job->Loaded = {2, 1, 1};
  job->PickupMinute = minute;
  job->Vehicle = vehicle;
  return job;
}

// A pickup that went out and comes back today.
inline std::unique_ptr<Booking> ComingBack(std::int32_t id, std::int32_t day, CollectionVehicle vehicle,
                                           std::vector<std::int32_t> kit = {2, 1, 1}) {
  auto job = PickupOrder(id, 90, vehicle);
  job->Title = "Tuinfeest";
  job->Client = "Bram Olthof";
  job->Stage = Stage::Away;
  job->Kit = std::move(kit);
  job->Loaded = job->Kit;
  job->Due = day;
  return job;
}

}  // namespace lomberhal::testing
