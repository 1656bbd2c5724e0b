// The pickup counter's actor: the customer's vehicle, the customer, the
// cases staged on the counter and who stands there. The shift drives it once
// a frame (Display) with the order being packed and the next return; the bay
// chooses who comes, drives them up the approach curve, walks them to the
// counter and, once sent away, back to the vehicle and off along the exit.
//
//   pickup_bay.cpp ......... ResetBay, Leave, Drive, Person, the return case
//   pickup_bay_display.cpp . Display: the visitor, the staged cases, arriving, leaving
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/behaviour.h"
#include "model/booking.h"

namespace lomberhal {

class PickupBay : public engine::Behaviour {
 public:
  // The customer's vehicle shows from this many game minutes before the
  // appointment; the customer walks the last WalkMinutes of it.
  static constexpr double ApproachMinutes = 21.0;
  static constexpr double WalkMinutes = 5.0;
  // Real seconds of leaving: the walk back, then the drive off.
  static constexpr double WalkBackSeconds = 1.1;
  static constexpr double DriveOffSeconds = 6.0;
  // Where the customer stands at the counter, from the handover point.
  static constexpr glm::vec3 CounterOffset{-0.55f, 0.075f, -0.15f};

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
  // The copy of the first staged case a returning customer carries in. The
  // scene builds it; a scene without one gets a copy on first need.
  engine::SceneObject* returnCase = nullptr;

  // The curve ends and the stops of the bay's road.
  glm::vec3 exitRoad{21.0f, 0.055f, -9.75f};
  glm::vec3 parked{-5.88f, 0.055f, -3.83f};
  glm::vec3 pavement{-5.84f, 0.08f, -2.91f};

  // ---- State -------------------------------------------------------------------
  Booking* Visitor = nullptr;
  bool Returning = false;
  bool AtCounter = false;
  CollectionVehicle DisplayedVehicle = CollectionVehicle::Auto;

  void OnCreate() override;

  // Nobody at the counter, nothing shown.
  void ResetBay();
  // The customer walks back to the vehicle and drives off.
  void Leave();
  bool Leaving() const { return departure >= 0.0; }

  // One frame of the bay. `outgoing` is the order being packed, `due` the
  // next return and `returnMinute` its appointment (0 without one); `dt` is
  // in game-scaled seconds; `restore` places a visitor where the clock says
  // instead of starting the whole approach (start-up, after being away).
  void Display(Booking* outgoing, Booking* due, double minute, double returnMinute, double dt, bool restore);
  // The vehicle on the cubic curve a-b-c-d at t, looking along it; a trailer
  // looks along it a little earlier, so that it lags behind the car.
  void Drive(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, double t);
  // The customer at `at`, looking along `direction` on the ground, the legs
  // swinging with `phase` while walking.
  void Person(glm::vec3 at, glm::vec3 direction, double phase, bool walking);

  // For the tests' eyes.
  double ArrivalUntil() const { return arrivalUntil; }
  double Departure() const { return departure; }
  // How many staged cases are shown.
  int StagedShown() const { return stagedShown; }

 private:
  void EnsureReturnCase();
  void Choose(Booking* pickup, Booking* due, bool inspecting, double minute, double returnMinute, bool restore);
  void ShowStaged(int count);
  void Depart(double dt);
  void Arrive(bool inspecting, double minute, double returnMinute, double dt);
  // The returned case on the customer, on the trailer, or hidden.
  void CarryReturnCase(engine::SceneObject* holder, glm::vec3 at);

  double arrivalUntil = 0.0;
  double departure = -1.0;
  int stagedShown = -1;  // -1: not yet set, so the first frame sets every case
  glm::vec3 exitStart{0.0f}, customerStart{0.0f};
  glm::quat exitFacing{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace lomberhal
