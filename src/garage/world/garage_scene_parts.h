// The garage scene builder's own parts, one file each: vehicles, the venue,
// the house. Shared between the builder's files only.
#pragma once

#include "engine/camera.h"
#include "engine/light.h"
#include "engine/mover.h"
#include "engine/scene_object.h"
#include "garage/world/garage_scene.h"
#include "garage/world/garage_scene_kit.h"

namespace lomberhal::scene_parts {

using scene_kit::Kit;
using engine::SceneObject;

// ---- Vehicles (garage_scene_vehicles.cpp) -------------------------------------
// A vehicle faces +z of its parent; `rear` is the z of its tail.
enum class BodyKind { Car, CarWithTrailer, Van, SmallTruck, LargeTruck };
struct BodyParts {
  SceneObject* root = nullptr;
  SceneObject* trailer = nullptr;  // the trailer's hinge at the tow bar, when there is one
};
BodyParts BuildBody(Kit& kit, const char* name, SceneObject* parent, BodyKind kind, float rear,
                    engine::Color paint);
// The company van at the dock: one body per vehicle type, the tail lift.
void BuildVan(Kit& kit, GarageScene& out);
// The customer's car, trailer combination and van of the pickup bay.
void BuildBayVehicles(Kit& kit, SceneObject* vehicle, PickupBayParts& bay);
// The car that passes on the street.
SceneObject* BuildTraffic(Kit& kit);

// ---- Venue (garage_scene_venue.cpp) ---------------------------------------------
void BuildVenue(Kit& kit, GarageScene& out);

// ---- House (garage_scene_house.cpp) ------------------------------------------------
// Planning table, home office and kitchen with the lunch seats.
void BuildHouse(Kit& kit, GarageScene& out);

}  // namespace lomberhal::scene_parts
