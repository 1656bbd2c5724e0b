// The people who work beside the player: the hired crew figure at the venue
// or shuttling between the dock and the shelves, and the permanent staff
// in the garage and the house, at their care work, idle, or at lunch.
//
//   the crew ........ PositionWorker
//   the staff ....... HomeWorkers, MoveHomeWorker
//   their route ..... StaffWaypoint
#include <algorithm>
#include <cmath>

#include "engine/rotation.h"
#include "garage/world/garage_scene_points.h"
#include "garage/world/garage_shift.h"
#include "garage/world/staff_route.h"

namespace lomberhal {

namespace {
namespace pts = garage_points;
constexpr std::size_t DockStop = 4, BoardStop = 0;
constexpr float StaffSpeed = 4.2f;        // units per game-scaled second
constexpr float ArrivedSquared = 0.008f;  // closer than this to the waypoint is there
constexpr float LegSwing = 21.0f, SeatedLegs = -70.0f;

// The thresholds where a route turns, beside the scene's waypoints.
constexpr float FrontLaneFromZ = 0.02f;    // in the garage's back half: out to the front first
constexpr float KitchenFromZ = 3.19f;      // through the house towards the kitchen table
constexpr float KitchenTargetZ = 3.0f;     // a seat behind the table
constexpr float KitchenBackZ = 3.06f, KitchenBackX = 8.84f;
constexpr float HallBackZ = 0.7f, DoorBackZ = -0.5f;
constexpr float SameAisle = 0.33f;

void SetShown(engine::SceneObject* o, bool shown) {
  if (o != nullptr && o->active != shown) o->active = shown;
}

glm::vec3 Ground(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

std::int32_t LoadedOf(const Booking& job, std::int32_t kind) {
  return static_cast<std::size_t>(kind) < job.Loaded.size() ? job.Loaded[static_cast<std::size_t>(kind)] : 0;
}

// One entry of a per-role list, 0 when a damaged season's list is short.
template <class T>
T RoleEntry(const std::vector<T>& list, std::int32_t role) {
  return static_cast<std::size_t>(role) < list.size() ? list[static_cast<std::size_t>(role)] : T{};
}
}  // namespace

glm::vec2 StaffWaypoint(glm::vec2 at, glm::vec2 target) {
  const pts::StaffRoute& r = pts::kStaffRoute;
  if (target.x > pts::kHouseFrom) {
    if (at.x < r.doorFromX || at.y < 0.0f) {
      if (at.y > FrontLaneFromZ && at.x < r.frontLaneLeaveX) return {at.x, r.frontLaneZ};
      return at.x < r.doorFromX ? r.houseCorner : r.houseDoor;
    }
    if (at.y < KitchenFromZ && target.y > KitchenTargetZ) return r.kitchenWay;
    return target;
  }
  if (at.x > pts::kHouseFrom) {
    if (at.y > KitchenBackZ && at.x > KitchenBackX) return r.kitchenWayBack;
    if (at.y > HallBackZ) return r.hallBack;
    if (at.y > DoorBackZ) return r.doorBack;
    return r.garageEntry;
  }
  if (at.y < 0.0f && at.x > r.dockDetourFromX) return r.dockDetour;
  const bool sameAisle = std::abs(at.x - target.x) <= SameAisle;
  if (at.y > r.deepFromZ && !sameAisle) return {at.x, r.backAisleZ};
  if (target.y > r.deepFromZ && !sameAisle) return {target.x, r.backAisleTargetZ};
  return target;
}

// ---- The crew ---------------------------------------------------------------------------

void GarageShift::PositionWorker(Booking* job) {
  if (scene.crewActor == nullptr) return;
  const bool shown = job != nullptr && !job->Driving() && State.Staffed(job) &&
                     !(Season::AtGarage(job) && State.LunchTime());
  SetShown(scene.crewActor, shown);
  if (!shown) return;

  glm::vec3 target;
  if (job->OnSite()) {
    const engine::SceneObject* site = SiteTarget(job);
    if (site == nullptr) return;
    target = site->WorldPosition() + glm::vec3(0.7f, 0.0f, 0.0f);
  } else {
    if (scene.stops.size() <= DockStop || scene.stops[DockStop] == nullptr) return;
    const engine::SceneObject& dock = *scene.stops[DockStop];
    const glm::vec3 base = dock.WorldPosition() + 0.6f * engine::RightOf(engine::WorldRotation(dock));
    std::int32_t kind = 0;
    if (job->Production == ProductionStep::Unloading) {
      kind = job->ReturnItem();
    } else if (job->Production == ProductionStep::Loading) {
      kind = 2;
      for (std::int32_t k = 1; k >= 0; --k)
        if (LoadedOf(*job, k) < job->KitCount(k)) kind = k;
    }
    target = base;
    const engine::SceneObject* shelf = job->Stage != Stage::Packed ? ShelfPoint(kind) : nullptr;
    if (shelf != nullptr) {
      // A triangle wave: at the dock, at the shelf three crew minutes later, back after six.
      const float minutes = std::isfinite(job->CrewMinutes) ? job->CrewMinutes : 0.0f;
      float u = std::fmod(minutes / 3.0f, 2.0f);
      if (u < 0.0f) u += 2.0f;
      const float k = 1.0f - std::abs(u - 1.0f);
      const glm::vec3 to = shelf->WorldPosition();
      target.x = base.x + k * (to.x - base.x);
      target.z = base.z + k * (to.z - base.z);
    }
  }
  const glm::vec3 move = Ground(target - scene.crewActor->position);
  if (glm::dot(move, move) > 0.0001f) scene.crewActor->rotation = engine::LookRotation(glm::normalize(move));
  scene.crewActor->position = {target.x, pts::kStaffRoute.crewStanding, target.z};
}

// ---- The staff ---------------------------------------------------------------------------

void GarageShift::HomeWorkers(Booking* job) {
  if (scene.homeStaff.size() < 3 || scene.stops.size() < 9) return;
  const bool atGarage = Season::AtGarage(job);
  const bool lunch = State.LunchTime();
  const bool clockRuns = !State.ClockPaused && !State.Finished && life.Present();
  for (std::int32_t r = 0; r < 3; ++r) {
    engine::SceneObject* actor = scene.homeStaff[static_cast<std::size_t>(r)];
    if (actor == nullptr) continue;
    const bool employed = ((State.Employees >> r) & 1) != 0;
    // Whoever works the production's step is with the job, except at lunch.
    const bool busy = job != nullptr && static_cast<std::int32_t>(job->Role()) == r && !lunch;
    const bool shown = atGarage && employed && !busy;
    SetShown(actor, shown);
    if (!shown || !clockRuns) continue;

    glm::vec3 target;
    const std::int32_t care = RoleEntry(State.StaffCare, r);
    if (lunch) {
      target = pts::kLunchSeats[static_cast<std::size_t>(r)];
    } else if (care <= 0) {
      target = pts::IdleSpot(r);
    } else {
      const float progress = RoleEntry(State.StaffProgress, r);
      const std::int32_t kind = (care - 1) % 3;
      const auto duration = static_cast<float>(Season::CareDuration(Season::StaffCareKind(care)));
      const engine::SceneObject* shelf = ShelfPoint(kind);
      // Fetching the unit, working it at the board, then putting it back.
      if ((progress < 4.0f || progress > duration + 6.0f) && shelf != nullptr)
        target = shelf->WorldPosition();
      else
        target = scene.stops[BoardStop]->WorldPosition() + glm::vec3(0.0f, 0.0f, pts::kBoardSpacing * float(r - 1));
    }
    MoveHomeWorker(actor, target, r);
  }
}

void GarageShift::MoveHomeWorker(engine::SceneObject* actor, glm::vec3 target, std::int32_t role) {
  if (actor == nullptr) return;
  const pts::StaffRoute& route = pts::kStaffRoute;
  const glm::vec3 at = actor->position;
  const glm::vec2 way = StaffWaypoint({at.x, at.z}, {target.x, target.z});
  const glm::vec2 ahead = way - glm::vec2(at.x, at.z);
  const float left = glm::dot(ahead, ahead);

  if (left < ArrivedSquared) {
    const bool house = target.x > pts::kHouseFrom;
    actor->position = {target.x, house ? route.seated : route.standing, target.z};
    const float yaw = house ? (target.z > KitchenTargetZ ? 180.0f : 0.0f) : 85.0f;
    actor->rotation = engine::Euler(0.0f, yaw);
    for (engine::SceneObject* child : actor->Children())
      if (child->Name() == "Been") child->rotation = engine::Euler(house ? SeatedLegs : 0.0f, 0.0f);
    return;
  }
  const float distance = std::sqrt(left);
  const glm::vec2 direction = ahead / distance;
  actor->rotation = engine::LookRotation({direction.x, 0.0f, direction.y});
  const auto step = static_cast<float>(life.FrameDelta() * State.ClockRate() * StaffSpeed);
  const glm::vec2 next = step >= distance ? way : glm::vec2(at.x, at.z) + direction * step;
  actor->position = {next.x, route.standing, next.y};

  const float swing = LegSwing * static_cast<float>(std::sin(10.0 * RealTime() + role));
  bool first = true;
  for (engine::SceneObject* child : actor->Children()) {
    if (child->Name() != "Been") continue;
    child->rotation = engine::Euler(first ? swing : -swing, 0.0f);
    first = false;
  }
}

}  // namespace lomberhal
