// Finding the work spot the player stands at: the nearest spot point within
// reach, the dock's rectangle before anything else, the long shelves of the
// expanded garage in place of the starter shelves, and the pickup counter
// when it is nearer still.
#include <algorithm>
#include <array>

#include "engine/mover.h"
#include "garage/world/garage_shift.h"
#include "garage/world/pickup_bay.h"

namespace lomberhal {

namespace {
// Spots are within 1.7 units of their point (squared).
constexpr float ReachSquared = 2.89f;
// The counter answers within 1.45 units only.
constexpr float CounterReachSquared = 2.1025f;
constexpr std::size_t DockStop = 4;
// Three long shelves per article.
constexpr std::size_t LongShelfCount = 9;

// The spot of each scene stop, in the order the scene lists them; every
// stop from the last on is a kitchen seat.
constexpr std::array<WorkSpot, 9> StopSpots{WorkSpot::RepairBench, WorkSpot::Speaker,       WorkSpot::Lamp,
                                            WorkSpot::StageDeck,   WorkSpot::Dock,          WorkSpot::Gate,
                                            WorkSpot::PlanningTable, WorkSpot::HomeOffice, WorkSpot::Kitchen};

bool IsStarterShelf(std::size_t i) { return i >= 1 && i <= 3; }

float GroundDistance(glm::vec3 a, glm::vec3 b) {
  const glm::vec2 d(a.x - b.x, a.z - b.z);
  return glm::dot(d, d);
}
}  // namespace

// One rule for finding a shelf and for sending someone to one: the long
// shelves count only when the expansion is built and every article has its
// three, else the starter shelves stay in use.
bool GarageShift::UsesLongShelves() const { return State.HasWarehouse && scene.longShelves.size() >= LongShelfCount; }

engine::SceneObject* GarageShift::ShelfPoint(std::int32_t kind) const {
  const auto k = static_cast<std::size_t>(std::clamp(kind, 0, 2));
  if (UsesLongShelves()) return scene.longShelves[k * 3];
  return k + 1 < scene.stops.size() ? scene.stops[k + 1] : nullptr;
}

void GarageShift::FindSpot() {
  Near = WorkSpot::None;
  NearbyPoint = nullptr;
  if (scene.walker == nullptr || scene.walker->Owner() == nullptr) return;
  const glm::vec3 at = scene.walker->Owner()->WorldPosition();
  const bool longShelvesUsed = UsesLongShelves();
  float best = ReachSquared;

  for (std::size_t i = 0; i < scene.stops.size(); ++i) {
    engine::SceneObject* stop = scene.stops[i];
    if (stop == nullptr || (IsStarterShelf(i) && longShelvesUsed)) continue;
    if (i == DockStop) {
      // The dock is a rectangle along the van's tail, and wins outright.
      const glm::vec3 local = glm::vec3(glm::inverse(stop->WorldMatrix()) * glm::vec4(at, 1.0f));
      if (std::abs(local.x) <= 1.08f && local.z >= -0.78f && local.z <= 1.44f) {
        Near = WorkSpot::Dock;
        NearbyPoint = stop;
        return;
      }
      continue;
    }
    const float d = GroundDistance(at, stop->WorldPosition());
    if (d < best) {
      best = d;
      NearbyPoint = stop;
      Near = StopSpots[std::min(i, StopSpots.size() - 1)];
    }
  }
  if (longShelvesUsed) {
    for (std::size_t j = 0; j < LongShelfCount; ++j) {
      engine::SceneObject* shelf = scene.longShelves[j];
      if (shelf == nullptr) continue;
      const float d = GroundDistance(at, shelf->WorldPosition());
      if (d < best) {
        best = d;
        NearbyPoint = shelf;
        Near = static_cast<WorkSpot>(static_cast<std::int32_t>(WorkSpot::Speaker) + static_cast<std::int32_t>(j / 3));
      }
    }
  }
  if (pickup != nullptr && pickup->handover != nullptr) {
    const float d = GroundDistance(at, pickup->handover->WorldPosition());
    if (d < std::min(best, CounterReachSquared)) {
      Near = WorkSpot::Pickup;
      NearbyPoint = pickup->handover;
    }
  }
}

}  // namespace lomberhal
