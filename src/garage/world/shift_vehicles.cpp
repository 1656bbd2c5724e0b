// What moves by itself in the street and at the dock: the passing traffic,
// the van backing out and driving off with its tail lift closing, and the
// sun turning with the clock.
#include <algorithm>
#include <cmath>

#include "engine/light.h"
#include "engine/rotation.h"
#include "garage/world/garage_shift.h"

namespace lomberhal {

namespace {
constexpr double TrafficSpeed = 3.2;  // units per game-scaled second
constexpr double RoadLength = 52.0;   // the car comes round again after this
constexpr double LiftSeconds = 0.8;   // the tail lift closes before the van moves
constexpr double BackOutSeconds = 1.4;
constexpr double TripSeconds = 6.0;
constexpr float Pi = 3.14159265f;
}  // namespace

void GarageShift::AnimateVehicles(double dt) {
  // Kept within one lap, so that a long session keeps its precision.
  wheelTime = std::fmod(wheelTime + dt, RoadLength / TrafficSpeed);
  if (scene.traffic)
    scene.traffic->position = roadStart + glm::vec3(static_cast<float>(std::fmod(TrafficSpeed * wheelTime, RoadLength)), 0, 0);
  if (tripTime >= 0.0) DepartVan(dt);
}

void GarageShift::StartDeparture() {
  tripTime = 0.0;
  if (scene.van) scene.van->active = true;
}

void GarageShift::DepartVan(double dt) {
  tripTime += dt;
  if (scene.tailLift) {
    const float closed = static_cast<float>(std::clamp(tripTime / LiftSeconds, 0.0, 1.0));
    scene.tailLift->rotation = engine::Euler(closed * 114.0f - 24.0f, 0.0f);
  }
  if (tripTime > TripSeconds) {
    tripTime = -1.0;
    if (scene.van) {
      scene.van->position = vanPark;
      scene.van->rotation = vanFacing;
    }
    RefreshDepot();
    return;
  }
  if (scene.van == nullptr || tripTime <= LiftSeconds) return;
  const float t = static_cast<float>(tripTime - LiftSeconds);
  if (t < BackOutSeconds) {
    // Backing out of the dock towards the street, still facing the garage.
    scene.van->position = vanPark + t * glm::vec3(1.5f, 0.0f, -2.8f);
    scene.van->rotation = vanFacing;
    return;
  }
  const float u = t - static_cast<float>(BackOutSeconds);
  scene.van->rotation = glm::slerp(vanFacing, engine::Euler(0.0f, 90.0f), std::clamp(u, 0.0f, 1.0f));
  scene.van->position = vanPark + glm::vec3(2.1f + 5.2f * u, 0.0f, -3.92f);
}

// The sun is touched every 2 game minutes, whichever way the clock went: a
// new morning sets it back from dusk at once.
void GarageShift::LightShift() {
  if (scene.sun == nullptr || scene.sun->Owner() == nullptr) return;
  const float minute = State.WorkMinutes;
  if (std::abs(minute - lastLightMinute) < 2.0f) return;
  lastLightMinute = minute;
  const float t = minute / static_cast<float>(Season::DayMinutes);
  const float s = std::sin(Pi * t);
  const float k = std::clamp(s, 0.0f, 1.0f);
  scene.sun->Owner()->rotation = engine::Euler(34.0f + 21.0f * s, -40.0f + 44.0f * t, 0.0f);
  scene.sun->color = engine::Color{1.0f, 0.87f + 0.09f * k, 0.71f + 0.16f * k, 1.0f};
  scene.sun->intensity = 1.01f + 0.12f * s;
}

}  // namespace lomberhal
