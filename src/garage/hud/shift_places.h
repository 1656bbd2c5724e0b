// Where the shift is: the full-screen panel shown and the work spot the
// player stands at. Small on purpose, for whoever needs only these names.
#pragma once

#include <cstdint>

namespace lomberhal {

// The full-screen panel shown.
enum class ShiftPanel : std::int32_t {
  Street = 0,
  Repairs = 1,
  Season = 2,
  CloseDay = 3,
  Result = 4,
  Restart = 5,
  Inspection = 6,
  Phone = 7,
  Mixing = 8,
  Coaster = 9,
  Office = 10,
  Kitchen = 11,
};

// The places where the player can act; 2 to 4 are the shelves of the three
// articles in catalogue order.
enum class WorkSpot : std::int32_t {
  None = 0,
  RepairBench = 1,
  Speaker = 2,
  Lamp = 3,
  StageDeck = 4,
  Dock = 5,
  Gate = 6,
  PlanningTable = 7,
  Pickup = 8,
  HomeOffice = 9,
  Kitchen = 10,
};

}  // namespace lomberhal
