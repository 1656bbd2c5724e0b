// One frame of the pickup bay: who comes to the counter, the cases staged on
// it, the customer leaving and the customer arriving.
#include <algorithm>
#include <cstdint>

#include "garage/world/pickup_bay.h"

namespace lomberhal {

namespace {
constexpr glm::vec3 kApproachStart{-24.0f, 0.055f, -9.75f};
constexpr glm::vec3 kApproachBend{-11.5f, 0.055f, -10.0f};
constexpr glm::vec3 kExitBend{1.0f, 0.055f, -10.1f};
constexpr glm::vec3 kOnCustomer{0.27f, 0.31f, 0.26f};
constexpr glm::vec3 kOnTrailer{0.0f, 0.4f, -1.46f};
// Game minutes per real second at normal speed: 600 in 240.
constexpr double kMinutesPerSecond = 600.0 / 240.0;

void SetShown(engine::SceneObject* o, bool shown) {
  if (o != nullptr && o->active != shown) o->active = shown;
}

// Counts summed wide, so that a damaged record cannot overflow them.
std::int64_t Sum(const std::vector<std::int32_t>& counts) {
  std::int64_t n = 0;
  for (std::size_t i = 0; i < counts.size() && i < 3; ++i) n += counts[i];
  return n;
}

CollectionVehicle Bounded(CollectionVehicle v) {
  return static_cast<CollectionVehicle>(std::clamp(static_cast<std::int32_t>(v), 0, 2));
}
}  // namespace

void PickupBay::Display(Booking* outgoing, Booking* due, double minute, double returnMinute, double dt,
                        bool restore) {
  EnsureReturnCase();
  Booking* pickup = outgoing != nullptr && outgoing->IsPickup ? outgoing : nullptr;
  const bool inspecting = due != nullptr && due->Stage == Stage::Inspection;

  // A visitor who no longer has business here goes.
  if (Visitor != nullptr && !Leaving() && Visitor != (Returning ? due : pickup)) {
    Leave();
    // Nothing shown to drive off: the counter is simply empty again.
    if (!Leaving()) ResetBay();
  }
  if (Visitor == nullptr && !Leaving()) {
    Choose(pickup, due, inspecting, minute, returnMinute, restore);
  } else if (restore && Visitor != nullptr && !Leaving()) {
    // Back from being away: a customer already on the way is where the clock
    // says, not still walking the minutes that passed meanwhile.
    const double appointment = Returning ? returnMinute : Visitor->PickupMinute;
    arrivalUntil = std::min(arrivalUntil, std::clamp(appointment - minute, 0.0, ApproachMinutes));
  }

  if (Leaving())
    Depart(dt);
  else if (Visitor != nullptr)
    Arrive(inspecting, minute, returnMinute, dt);

  // Counted after the visitor moved, so that a customer placed at the
  // counter at start-up has the cases beside them in the same frame.
  std::int64_t staged = pickup != nullptr ? Sum(pickup->Loaded) : 0;
  if (Returning && AtCounter && !Leaving() && Visitor != nullptr)
    staged = std::int64_t{Visitor->CaseCount()} - Visitor->InspectedCount;
  ShowStaged(static_cast<int>(std::clamp<std::int64_t>(staged, 0, static_cast<std::int64_t>(stagedCases.size()))));
}

void PickupBay::Choose(Booking* pickup, Booking* due, bool inspecting, double minute, double returnMinute,
                       bool restore) {
  const bool returnDue = due != nullptr && (inspecting || returnMinute - minute <= ApproachMinutes);
  const bool pickupDue = pickup != nullptr && pickup->PickupMinute - minute <= ApproachMinutes;
  // Both due: the earlier appointment first, a tie to the return.
  Returning = returnDue && pickupDue && !inspecting ? pickup->PickupMinute >= returnMinute : returnDue;
  Visitor = Returning ? due : pickupDue ? pickup : nullptr;
  if (Visitor == nullptr) {
    Returning = false;
    return;
  }
  DisplayedVehicle = Bounded(Visitor->Vehicle);
  const double appointment = Returning ? returnMinute : Visitor->PickupMinute;
  if (Returning && inspecting)
    arrivalUntil = 0.0;
  else
    arrivalUntil = restore ? std::clamp(appointment - minute, 0.0, ApproachMinutes) : ApproachMinutes;
  for (std::size_t i = 0; i < bodies.size(); ++i)
    SetShown(bodies[i], i == static_cast<std::size_t>(DisplayedVehicle));
  SetShown(folder, Visitor->IsBusiness);
  SetShown(companyJacket, Visitor->IsBusiness);
  SetShown(privateJacket, !Visitor->IsBusiness);
}

// Only the cases whose state changes are touched.
void PickupBay::ShowStaged(int count) {
  if (count == stagedShown) return;
  for (std::size_t i = 0; i < stagedCases.size(); ++i)
    SetShown(stagedCases[i], static_cast<int>(i) < count);
  stagedShown = count;
}

void PickupBay::Depart(double dt) {
  departure += dt;
  if (departure < WalkBackSeconds && customer != nullptr && customer->active) {
    const float s = static_cast<float>(std::clamp(departure / WalkBackSeconds, 0.0, 1.0));
    Person(customerStart + s * (pavement - customerStart), pavement - customerStart, 13.0 * departure, true);
    return;
  }
  SetShown(customer, false);
  const double t = std::clamp((departure - WalkBackSeconds) / DriveOffSeconds, 0.0, 1.0);
  Drive(exitStart, exitStart + 3.0f * (exitFacing * glm::vec3(0.0f, 0.0f, 1.0f)), kExitBend, exitRoad, t);
  if (t >= 1.0) ResetBay();
}

void PickupBay::Arrive(bool inspecting, double minute, double returnMinute, double dt) {
  arrivalUntil = std::max(0.0, arrivalUntil - dt * kMinutesPerSecond);
  double m = 0.0;
  if (!(Returning && inspecting)) {
    const double appointment = Returning ? returnMinute : Visitor->PickupMinute;
    m = std::max(appointment - minute, arrivalUntil);
  }
  AtCounter = m <= 0.0;

  const bool driving = m <= ApproachMinutes;
  SetShown(vehicle, driving);
  if (driving)
    Drive(kApproachStart, kApproachBend, parked - glm::vec3(4.0f, 0.0f, 0.0f), parked,
          std::clamp((ApproachMinutes - m) * 0.0625, 0.0, 1.0));

  const bool walking = m <= WalkMinutes;
  SetShown(customer, walking);
  if (walking) {
    const glm::vec3 spot = (handover != nullptr ? handover->WorldPosition() : pavement) + CounterOffset;
    const double s = std::clamp((WalkMinutes - m) / WalkMinutes, 0.0, 1.0);
    const bool onTheWay = s < 1.0;
    Person(pavement + static_cast<float>(s) * (spot - pavement),
           onTheWay ? spot - pavement : glm::vec3(0.0f, 0.0f, 1.0f), 11.0 * s, onTheWay);
  }

  if (!Returning) {
    CarryReturnCase(nullptr, {});
  } else if (m > 0.0 && m <= WalkMinutes) {
    CarryReturnCase(customer, kOnCustomer);
  } else if (m > WalkMinutes && DisplayedVehicle == CollectionVehicle::Aanhanger && driving) {
    CarryReturnCase(trailer, kOnTrailer);
  } else {
    CarryReturnCase(nullptr, {});
  }
}

}  // namespace lomberhal
