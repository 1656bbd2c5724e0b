// What moves by itself, a part of the shift: where the player, the van, the
// passing car and the camera stood when the scene came; the car's lap, the
// van's trip from the dock, the player's stride and the sun's last turn.
#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace lomberhal {

struct GarageScene;

class WorldMotion {
 public:
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  // Where things stand when the scene comes; read once at start-up.
  glm::vec3 spawn{0.0f}, vanPark{0.0f}, roadStart{0.0f};
  glm::quat vanFacing{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 cameraArm{0.0f};  // from the player to the camera
  void Capture(const GarageScene& scene);

  // The passing car, `dt` game-scaled seconds further on its lap.
  glm::vec3 AdvanceTraffic(double dt);

  // The van's trip: none (-1) while it is parked or away.
  double TripTime() const { return tripTime; }
  bool OnTrip() const { return tripTime >= 0.0; }
  void StartTrip() { tripTime = 0.0; }
  void EndTrip() { tripTime = -1.0; }
  void AdvanceTrip(double dt) { tripTime += dt; }
  // Driven off and out of sight: the van is back at the dock for the next trip.
  bool TripOver() const;
  // The tail lift's pitch (degrees) on the trip: it closes before the van moves.
  float LiftPitch() const;
  // Where the van stands on the trip; none while the lift still closes.
  std::optional<Pose> VanPose() const;
  Pose Parked() const { return {vanPark, vanFacing}; }

  // The walking legs' phase, `step` seconds of stride on.
  float Stride(float step);

  // True when the sun is to be turned for `minute`: every 2 game minutes,
  // whichever way the clock went.
  bool SunDue(float minute);
  float LastLightMinute() const { return lastLightMinute; }

 private:
  double tripTime = -1.0;
  double wheelTime = 0.0;
  float stride = 0.0f;
  float lastLightMinute = -10.0f;
};

}  // namespace lomberhal
