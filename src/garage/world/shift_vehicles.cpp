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
constexpr float Pi = 3.14159265f;
}  // namespace

void GarageShift::AnimateVehicles(double dt) {
  const glm::vec3 car = motion.AdvanceTraffic(dt);
  if (scene.traffic) scene.traffic->position = car;
  if (motion.OnTrip()) DepartVan(dt);
}

void GarageShift::StartDeparture() {
  motion.StartTrip();
  if (scene.van) scene.van->active = true;
}

void GarageShift::DepartVan(double dt) {
  motion.AdvanceTrip(dt);
  if (scene.tailLift) scene.tailLift->rotation = engine::Euler(motion.LiftPitch(), 0.0f);
  if (motion.TripOver()) {
    motion.EndTrip();
    if (scene.van) {
      scene.van->position = motion.vanPark;
      scene.van->rotation = motion.vanFacing;
    }
    RefreshDepot();
    return;
  }
  if (scene.van == nullptr) return;
  if (const auto pose = motion.VanPose()) {
    scene.van->position = pose->position;
    scene.van->rotation = pose->rotation;
  }
}

// The sun is touched every 2 game minutes, whichever way the clock went: a
// new morning sets it back from dusk at once.
void GarageShift::LightShift() {
  if (scene.sun == nullptr || scene.sun->Owner() == nullptr) return;
  const float minute = State.WorkMinutes;
  if (!motion.SunDue(minute)) return;
  const float t = minute / static_cast<float>(Season::DayMinutes);
  const float s = std::sin(Pi * t);
  const float k = std::clamp(s, 0.0f, 1.0f);
  scene.sun->Owner()->rotation = engine::Euler(34.0f + 21.0f * s, -40.0f + 44.0f * t, 0.0f);
  scene.sun->color = engine::Color{1.0f, 0.87f + 0.09f * k, 0.71f + 0.16f * k, 1.0f};
  scene.sun->intensity = 1.01f + 0.12f * s;
}

}  // namespace lomberhal
