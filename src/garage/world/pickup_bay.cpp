// The pickup bay's pieces: clearing it for a new morning, sending the visitor
// away, the vehicle on its curve, the customer on foot and the returned case.
#include <algorithm>
#include <cmath>

#include "engine/rotation.h"
#include "garage/world/pickup_bay.h"

namespace lomberhal {

namespace {
constexpr float kLegSwing = 22.0f;  // degrees each way
constexpr double kTrailerLag = 0.08;

void Hide(engine::SceneObject* o) {
  if (o) o->active = false;
}

glm::vec3 Tangent(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float t) {
  const float u = 1.0f - t;
  return u * u * (b - a) + 2.0f * u * t * (c - b) + t * t * (d - c);
}
}  // namespace

void PickupBay::OnCreate() { EnsureReturnCase(); }

// A copy of the first staged case, so that the returning customer carries
// what stands on the counter.
void PickupBay::EnsureReturnCase() {
  if (returnCase != nullptr || stagedCases.empty() || stagedCases.front() == nullptr) return;
  engine::Scene* scene = stagedCases.front()->OwnerScene();
  if (scene == nullptr) return;
  returnCase = scene->Copy(*stagedCases.front());
  returnCase->SetName("Flightcase van retourklant");
  if (Owner() != nullptr) returnCase->SetParent(Owner());
  returnCase->active = false;
}

void PickupBay::ResetBay() {
  Visitor = nullptr;
  departure = -1.0;
  Returning = false;
  AtCounter = false;
  Hide(vehicle);
  Hide(customer);
  Hide(returnCase);
  for (engine::SceneObject* c : stagedCases) Hide(c);
  stagedShown = 0;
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

void PickupBay::Drive(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, double t) {
  if (vehicle == nullptr) return;
  const float s = static_cast<float>(t), u = 1.0f - s;
  vehicle->position = u * u * u * a + 3.0f * u * u * s * b + 3.0f * u * s * s * c + s * s * s * d;
  const glm::vec3 along = Tangent(a, b, c, d, s);
  if (glm::length(along) >= 0.00001f) vehicle->rotation = engine::LookRotation(glm::normalize(along));
  if (trailer == nullptr || DisplayedVehicle != CollectionVehicle::Aanhanger) return;
  const glm::vec3 lag = Tangent(a, b, c, d, static_cast<float>(std::max(t - kTrailerLag, 0.0)));
  if (glm::length(lag) < 0.00001f) return;
  // The trailer hangs under the car: its own turn is the lagging look less the car's.
  trailer->rotation = glm::conjugate(vehicle->rotation) * engine::LookRotation(glm::normalize(lag));
}

void PickupBay::Person(glm::vec3 at, glm::vec3 direction, double phase, bool walking) {
  if (customer == nullptr) return;
  customer->position = at;
  const glm::vec3 flat{direction.x, 0.0f, direction.z};
  if (glm::length(flat) >= 0.00001f) customer->rotation = engine::LookRotation(glm::normalize(flat));
  const float swing = walking ? kLegSwing * static_cast<float>(std::sin(phase)) : 0.0f;
  if (leftLeg) leftLeg->rotation = engine::Euler(swing, 0.0f);
  if (rightLeg) rightLeg->rotation = engine::Euler(-swing, 0.0f);
}

void PickupBay::CarryReturnCase(engine::SceneObject* holder, glm::vec3 at) {
  if (returnCase == nullptr) return;
  if (holder == nullptr) {
    Hide(returnCase);
    return;
  }
  if (returnCase->Parent() != holder) returnCase->SetParent(holder);
  returnCase->position = at;
  returnCase->rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  returnCase->active = true;
}

}  // namespace lomberhal
