// The garage's own daily work: cleaning and maintaining every piece once a day
// at the tool board (by the player or by idle staff), the lunch break in the
// kitchen, and the neighbour's cable reels when money is short.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/season.h"
#include "model/wide_math.h"

namespace lomberhal {

namespace {

constexpr std::size_t kTaskCodes = 6;
constexpr std::size_t kStaffRoles = 3;

bool ValidItem(std::int32_t i) { return i >= 0 && i <= 2; }
bool ValidCode(std::int32_t code) { return code >= 1 && code <= static_cast<std::int32_t>(kTaskCodes); }
bool ValidKind(CareKind kind) { return kind == CareKind::Cleaning || kind == CareKind::Maintenance; }
std::int32_t ItemOfCode(std::int32_t code) { return (code - 1) % 3; }

// Staff work slower than the player: 20 minutes to clean, 30 to maintain.
float StaffDuration(std::int32_t code) { return code <= 3 ? 20.0f : 30.0f; }

// The staff's code for role r; an array of the wrong length reads as idle,
// since the workshop re-creates it with zeros before it works again.
std::int32_t StaffCode(const Season& s, std::size_t r) {
  return s.StaffCare.size() == kStaffRoles ? s.StaffCare[r] : 0;
}

std::int32_t DoneToday(const Season& s, std::int32_t code) {
  return s.CareDone.size() == kTaskCodes ? s.CareDone[static_cast<std::size_t>(code - 1)] : 0;
}

void CountOne(std::int32_t& count) {
  if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

std::int32_t AddClamped(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

// Older saved seasons may lack the care arrays or hold them at another length.
void MakeCareArraysValid(Season& s) {
  if (s.CareDone.size() != kTaskCodes) s.CareDone.assign(kTaskCodes, 0);
  if (s.StaffCare.size() != kStaffRoles) s.StaffCare.assign(kStaffRoles, 0);
  if (s.StaffProgress.size() != kStaffRoles) s.StaffProgress.assign(kStaffRoles, 0.0f);
}

}  // namespace

std::int32_t Season::TaskCode(std::int32_t item, CareKind kind) {
  if (!ValidItem(item)) return 0;
  if (kind == CareKind::Cleaning) return item + 1;
  if (kind == CareKind::Maintenance) return item + 4;
  return 0;
}

CareKind Season::StaffCareKind(std::int32_t code) {
  return code < 4 ? CareKind::Cleaning : CareKind::Maintenance;
}

std::int32_t Season::CareDuration(CareKind kind) { return kind == CareKind::Cleaning ? 10 : 20; }

std::string Season::CareName(CareKind kind) {
  return kind == CareKind::Cleaning ? "Schoonmaken" : "Onderhoud";
}

void Season::PrepareWorkshop() {
  MakeCareArraysValid(*this);
  if (CareDay != Day) {
    CareDone.assign(kTaskCodes, 0);
    CareDay = Day;
  }
}

std::int32_t Season::InWorkshop(std::int32_t item) const {
  if (!ValidItem(item)) return 0;
  std::int32_t n = HandItem == item + 1 ? 1 : 0;
  for (std::size_t r = 0; r < kStaffRoles; ++r) {
    const std::int32_t code = StaffCode(*this, r);
    if (ValidCode(code) && ItemOfCode(code) == item) ++n;
  }
  return n;
}

bool Season::TakeLooseItem(std::int32_t item) {
  if (!Career || Finished || ClockPaused || Eating() || !ValidItem(item)) return false;
  if (HandItem != 0 || CarriedItemPlusOne != 0) return false;
  if (Free(item) <= 0) return false;
  HandItem = item + 1;
  return true;
}

bool Season::ReturnLooseItem(std::int32_t item) {
  if (static_cast<std::int64_t>(HandItem) != static_cast<std::int64_t>(item) + 1) return false;
  if (HandTask != CareKind::None || ClockPaused || Finished) return false;
  HandItem = 0;
  return true;
}

bool Season::StartCare(CareKind task) {
  if (ClockPaused || Finished || Eating()) return false;
  // Only a real catalogue piece in hand can be worked on.
  if (HandItem < 1 || HandItem > 3 || !ValidKind(task) || HandTask != CareKind::None) return false;
  HandTask = task;
  HandMinutes = 0.0f;
  return true;
}

std::int32_t Season::NextCare() const {
  for (std::int32_t code = 1; code <= static_cast<std::int32_t>(kTaskCodes); ++code) {
    const std::int32_t item = ItemOfCode(code);
    if (Free(item) <= 0) continue;
    std::int64_t onIt = 0;
    for (std::size_t r = 0; r < kStaffRoles; ++r)
      if (StaffCode(*this, r) == code) ++onIt;
    const CareKind kind = StaffCareKind(code);
    if (HandItem == item + 1 && HandTask == kind) ++onIt;
    const std::int64_t sound = static_cast<std::int64_t>(Entry(Stock, item)) - Entry(Broken, item);
    if (onIt + DoneToday(*this, code) < sound) return code;
  }
  return 0;
}

void Season::TickWorkshop(float minutes, bool lunch) {
  MakeCareArraysValid(*this);

  // The player's own task.
  if (HandTask != CareKind::None) {
    if (!ValidKind(HandTask)) {
      HandTask = CareKind::None;
      HandMinutes = 0.0f;
    } else if (HandItem < 1 || HandItem > 3) {
      // A task on something that is no catalogue piece cannot finish: let go of it.
      HandTask = CareKind::None;
      HandMinutes = 0.0f;
      HandItem = 0;
    } else {
      HandMinutes += minutes;
      if (HandMinutes >= static_cast<float>(CareDuration(HandTask))) {
        const std::int32_t item = HandItem - 1;
        CountOne(CareDone[static_cast<std::size_t>(TaskCode(item, HandTask) - 1)]);
        Log(Items[static_cast<std::size_t>(item)] +
            (HandTask == CareKind::Cleaning ? " schoongemaakt." : " onderhouden."));
        HandTask = CareKind::None;
        HandMinutes = 0.0f;
        HandItem = 0;
      }
    }
  }

  // The staff: not without staff, not during lunch, not while the crew is on the road.
  if (Employees == 0 || lunch) return;
  const Booking* active = ActiveProduction();
  if (!AtGarage(active)) return;
  for (std::size_t r = 0; r < kStaffRoles; ++r) {
    if ((Employees & (1 << r)) == 0) continue;
    if (active != nullptr && static_cast<std::size_t>(active->Role()) == r) continue;
    if (!ValidCode(StaffCare[r]) && StaffCare[r] != 0) {
      StaffCare[r] = 0;
      StaffProgress[r] = 0.0f;
    }
    if (StaffCare[r] == 0) StaffCare[r] = NextCare();
    const std::int32_t code = StaffCare[r];
    if (code == 0) continue;
    StaffProgress[r] += minutes;
    if (StaffProgress[r] >= StaffDuration(code)) {
      CountOne(CareDone[static_cast<std::size_t>(code - 1)]);
      StaffCare[r] = 0;
      StaffProgress[r] = 0.0f;
    }
  }
}

bool Season::LunchTime() const {
  return WorkMinutes >= static_cast<float>(LunchStart) && WorkMinutes < static_cast<float>(LunchEnd);
}

bool Season::Eating() const { return LastLunchDay == Day && WorkMinutes < LunchUntil; }

bool Season::StartLunch() {
  if (ClockPaused || Finished || !LunchTime() || LastLunchDay == Day || HandItem != 0) return false;
  LastLunchDay = Day;
  LunchUntil = static_cast<float>(LunchEnd);
  return true;
}

bool Season::CanDoCableWork() const {
  if (!Career || Finished || ClockPaused) return false;
  if (!AtGarage(ActiveProduction()) || Eating() || CableWorkDay == Day) return false;
  if (static_cast<std::int64_t>(Cash) - Reserve(0, false) >= 0) return false;
  if (HandItem != 0 || CarriedItemPlusOne != 0) return false;
  return WorkMinutes + 20.0f < static_cast<float>(DayMinutes);
}

bool Season::DoCableWork() {
  if (!CanDoCableWork()) return false;
  constexpr std::int32_t earned = 75;
  CableWorkDay = Day;
  ServiceIncome = AddClamped(ServiceIncome, earned);
  BookCash(Ledger::ServiceWork, earned);
  // Twenty game minutes pass through the normal clock, so replies, staff work
  // and deadlines of those minutes all happen.
  AdvanceTime(FastClock ? 4800.0f / 1800.0f : 4800.0f / 600.0f);
  Log("Twee kabelhaspels van de buurman getest en opgerold. Direct " + Money(earned) + " ontvangen.");
  return true;
}

}  // namespace lomberhal
