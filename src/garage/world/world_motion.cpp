// What moves by itself (see world_motion.h).
#include "garage/world/world_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/mover.h"
#include "engine/rotation.h"
#include "engine/scene_object.h"
#include "garage/world/garage_scene.h"

namespace lomberhal {

namespace {
constexpr double TrafficSpeed = 3.2;  // units per game-scaled second
constexpr double RoadLength = 52.0;   // the car comes round again after this
constexpr double LiftSeconds = 0.8;   // the tail lift closes before the van moves
constexpr double BackOutSeconds = 1.4;
constexpr double TripSeconds = 6.0;
constexpr float StrideTurn = 6.2831853f;
}  // namespace

void WorldMotion::Capture(const GarageScene& scene) {
  if (scene.walker && scene.walker->Owner()) spawn = scene.walker->Owner()->WorldPosition();
  if (scene.van) {
    vanPark = scene.van->position;
    vanFacing = scene.van->rotation;
  }
  if (scene.traffic) roadStart = scene.traffic->position;
  if (scene.overview) cameraArm = scene.overview->Position() - spawn;
}

glm::vec3 WorldMotion::AdvanceTraffic(double dt) {
  // Kept within one lap, so that a long session keeps its precision.
  wheelTime = std::fmod(wheelTime + dt, RoadLength / TrafficSpeed);
  return roadStart + glm::vec3(static_cast<float>(std::fmod(TrafficSpeed * wheelTime, RoadLength)), 0, 0);
}

bool WorldMotion::TripOver() const { return tripTime > TripSeconds; }

float WorldMotion::LiftPitch() const {
  const float closed = static_cast<float>(std::clamp(tripTime / LiftSeconds, 0.0, 1.0));
  return closed * 114.0f - 24.0f;
}

std::optional<WorldMotion::Pose> WorldMotion::VanPose() const {
  if (tripTime <= LiftSeconds) return std::nullopt;
  const float t = static_cast<float>(tripTime - LiftSeconds);
  if (t < BackOutSeconds) {
    // Backing out of the dock towards the street, still facing the garage.
    return Pose{vanPark + t * glm::vec3(1.5f, 0.0f, -2.8f), vanFacing};
  }
  const float u = t - static_cast<float>(BackOutSeconds);
  return Pose{vanPark + glm::vec3(2.1f + 5.2f * u, 0.0f, -3.92f),
              glm::slerp(vanFacing, engine::Euler(0.0f, 90.0f), std::clamp(u, 0.0f, 1.0f))};
}

float WorldMotion::Stride(float step) {
  // Kept within one turn: a long shift must not wear the phase's precision.
  stride = std::fmod(stride + step, StrideTurn);
  return stride;
}

bool WorldMotion::SunDue(float minute) {
  if (std::abs(minute - lastLightMinute) < 2.0f) return false;
  lastLightMinute = minute;
  return true;
}

}  // namespace lomberhal
