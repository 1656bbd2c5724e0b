// The garage with a whole pickup bay at its counter and a season of day 3
// at 10:00, into which a test stores a return before start-up; and a press
// on a panel's button by its label, as a player would make it.
#pragma once

#include <string_view>
#include <vector>

#include "pickup_rig.h"
#include "world_rig.h"

namespace lomberhal::testing {

constexpr std::int32_t kDay = 3;

// A garage whose counter has a whole bay, with a season of day 3 at 10:00.
struct CounterRig : WorldRig {
  Season season = SeasonWithCash(2000, kDay);

  explicit CounterRig(int width = 1280, int height = 800) : WorldRig(width, height) {
    furnish = [this](GarageShift& g) {
      Build(g);
      FurnishBay(scene, *bay);
    };
    season.WorkMinutes = 120.0f;
  }
  // A return already taken in at the counter, stored in the slot before start-up.
  Booking& StoreReturn(std::vector<std::int32_t> kit, std::int32_t deposit, std::int32_t id = 40) {
    auto job = ComingBack(id, kDay, CollectionVehicle::Auto, std::move(kit));
    job->Stage = Stage::Inspection;
    job->DepositReceived = deposit;
    job->ReturnSlot = 120;
    Booking& ref = *job;
    season.Jobs.push_back(std::move(job));
    return ref;
  }
  GarageShift& Open() {
    StoreSlot(Slot, season);
    GarageShift& g = Play();
    g.Show(ShiftPanel::Inspection);
    return g;
  }
  Booking& Job() const { return *shift->State.NextReturn(); }

  // The first job number from `from` whose first case tests damaged or sound.
  static std::int32_t FirstCase(const Season& s, bool damaged, std::int32_t from = 40) {
    for (std::int32_t id = from;; ++id) {
      Booking probe;
      probe.Id = id;
      probe.Due = kDay;
      if (s.HasDamage(&probe) == damaged) return id;
    }
  }

  // Paints, then taps the middle of the text `label` after the pause a
  // player takes once the screen changed; false when no such text is drawn.
  bool Press(std::string_view label) {
    Paint();
    const HudOp* op = drawing->FindText(label);
    if (op == nullptr) return false;
    clock.Advance(0.4);
    const glm::vec2 c{op->rect.x + op->rect.w / 2.0f, op->rect.y + op->rect.h / 2.0f};
    const bool fired = Hud().Tap(c, c);
    Paint();
    return fired;
  }
};


}  // namespace lomberhal::testing
