// The depot board: which bookings the desk lists, why a booking cannot move on
// (the one Dutch reason every screen shows), the "work" step, packing piece by
// piece, stock counts and the depot's own purchases.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "model/season.h"
#include "model/wide_math.h"

namespace lomberhal {

namespace {

bool ValidItem(std::int32_t i) { return i >= 0 && i <= 2; }

// Comparing a clock minute with the float clock in double keeps every int exact.
bool ClockBefore(float workMinutes, std::int32_t minute) {
  return static_cast<double>(workMinutes) < static_cast<double>(minute);
}

bool ClockAtOrAfter(float workMinutes, std::int32_t minute) {
  return static_cast<double>(workMinutes) >= static_cast<double>(minute);
}

constexpr std::string_view CrewFull = "De ploeg is vandaag volledig ingepland.";
constexpr std::string_view NoPickupTime = "Te weinig tijd voor een afhaalafspraak.";

}  // namespace

std::int32_t Season::Free(std::int32_t i) const {
  if (!ValidItem(i)) return 0;
  std::int64_t free = Entry(Stock, i);
  for (const auto& job : Jobs) {
    if (!job) continue;
    // Pieces under inspection or being unloaded are back on the shelf one by one.
    if (job->Stage == Stage::Inspection || job->Production == ProductionStep::Unloading)
      free -= job->Remaining(i);
    else if (job->Stage == Stage::Booked || job->Stage == Stage::Packed || job->Stage == Stage::Away)
      free -= job->KitCount(i);
  }
  free -= InWorkshop(i);
  free -= Entry(Broken, i);
  return Clamp32(free);
}

std::vector<Booking*> Season::Board() const {
  std::vector<Booking*> board;
  Board(board);
  return board;
}

void Season::Board(std::vector<Booking*>& board) const {
  board.clear();
  for (const auto& job : Jobs) {
    if (!job) continue;
    const Stage st = job->Stage;
    const bool holding = st == Stage::Booked || st == Stage::Packed || st == Stage::Away ||
                         st == Stage::Inspection || st == Stage::Scheduled;
    const bool current = st != Stage::Missed && (job->Created == Day || Day < job->WorkDay());
    if (holding || current) board.push_back(job.get());
  }
  // Headliners first, deliveries on the road last, otherwise by job number.
  // Sorted by insertion, which keeps equal keys in order like a stable sort
  // but needs no buffer: the list is a handful of bookings.
  auto key = [](const Booking* j) { return j->Stage == Stage::Away ? 2 : (j->Headliner ? 0 : 1); };
  auto before = [&](const Booking* a, const Booking* b) {
    if (key(a) != key(b)) return key(a) < key(b);
    return a->Id < b->Id;
  };
  for (auto it = board.begin(); it != board.end(); ++it)
    std::rotate(std::upper_bound(board.begin(), it, *it, before), it, std::next(it));
}

std::string Season::Block(const Booking* j) const {
  std::string reason;
  Block(j, reason);
  return reason;
}

void Season::Block(const Booking* j, std::string& reason) const {
  reason.clear();
  // Each reason is written into `reason`, whose storage a caller may keep.
  const auto say = [&reason](const auto&... parts) { (reason += ... += parts); };
  if (Finished) return say("Het seizoen is afgelopen.");
  if (!Owns(j)) return say("Kies een aanvraag.");

  const Stage st = j->Stage;
  const bool workDayCome = j->WorkDay() <= Day;
  if (j->DeadlineMinute >= 1 && j->WorkDay() == Day && ClockAtOrAfter(WorkMinutes, j->DeadlineMinute) &&
      (st == Stage::Offer || st == Stage::Booked || st == Stage::Packed))
    return say(j->IsPickup ? "Het afhaalvenster is gesloten." : "De soundcheck is begonnen.");

  switch (st) {
    case Stage::Offer: {
      if (j->Reply == QuoteReply::Revise) return say("De klant vraagt om een lagere prijs.");
      if (j->Reply == QuoteReply::Waiting) return say("De klant bekijkt je offerte.");
      const bool pickupTooLate = j->IsPickup && static_cast<std::int64_t>(Appointment(j)) + 45 >= 600;
      if (Career) {
        if (workDayCome && ActiveProduction() != nullptr) return say("Rond eerst je lopende productie af.");
        if (workDayCome) {
          for (const auto& other : Jobs)
            if (other && (other->Stage == Stage::Booked || other->Stage == Stage::Packed))
              return say("Maak eerst je lopende paklijst af.");
        }
        if (pickupTooLate) return say(NoPickupTime);
        if (!j->IsPickup) {
          // A vehicle index outside the fleet carries nothing: the player picks a real one.
          const std::int32_t capacity =
              SelectedVehicle >= 0 && static_cast<std::size_t>(SelectedVehicle) < VehicleCapacity.size()
                  ? VehicleCapacity[static_cast<std::size_t>(SelectedVehicle)]
                  : 0;
          if (j->CaseCount() > capacity) return say("Te weinig laadruimte. Kies groter vervoer bij Bedrijf.");
        }
      } else {
        if (pickupTooLate) return say(NoPickupTime);
        if (!j->IsPickup && Trips >= Vans) return say("Alle ritten van vandaag zijn vertrokken.");
      }
      if (workDayCome && Crew >= CrewLimit) return say(CrewFull);
      if (j->Headliner && Reputation <= 64) return say("Minimaal 65 reputatie nodig.");
      if (Career) {
        reason = CalendarConflict(j);
        return;
      }
      for (std::int32_t i = 0; i < 3; ++i) {
        const std::int32_t free = Free(i);
        const std::int32_t need = j->KitCount(i);
        if (free < need)
          return say("Tekort: ", std::to_string(static_cast<std::int64_t>(need) - free), " × ",
                     Items[static_cast<std::size_t>(i)], ".");
      }
      return;
    }
    case Stage::Booked:
      if (Crew >= CrewLimit) say(CrewFull);
      return;
    case Stage::Packed: {
      if (j->IsPickup) {
        // The desk has no clock, so its customer is at the counter as soon as
        // the order is packed; only the garage waits for the agreed time.
        if (Career && ClockBefore(WorkMinutes, j->PickupMinute))
          return say("Klant verwacht om ", ClockText(j->PickupMinute), ".");
        return;
      }
      if (j->Production == ProductionStep::None && Trips >= Vans)
        return say("Alle bussen zijn vandaag onderweg.");
      if (j->Production == ProductionStep::Loading && j->PlannedDay == Day &&
          ClockBefore(WorkMinutes, j->PlannedMinute))
        return say("Vertrek gepland om ", ClockText(j->PlannedMinute), ".");
      if (j->FuelCode == 0 && Cash < j->Travel()) return say("Onvoldoende saldo voor de rit.");
      return;
    }
    case Stage::Away:
      if (!j->IsPickup) return say("Retour en betaling op dag ", std::to_string(j->Due), ".");
      return say("Retour aan de balie op dag ", std::to_string(j->Due), " om ", ClockText(j->ReturnMinute()),
                 ".");
    case Stage::Inspection:
      return say("Materieel in controle bij de afhaalbalie.");
    case Stage::Scheduled:
      return say("Vertrek op dag ", std::to_string(j->WorkDay()), " om ", ClockText(j->PlannedMinute), ".");
    case Stage::Returned:
    case Stage::Missed:
      break;
  }
  // Returned, missed, or a stage no rule knows: nothing more to do with it.
  return say("Afgehandeld.");
}

bool Season::Work(Booking* j) {
  // A price the player has touched goes through the quote, not the board.
  if (Career && Owns(j) && j->Stage == Stage::Offer && j->ReferenceFee > 0) return false;
  return Transition(j, true);
}

bool Season::Pick(Booking* j, std::int32_t item, std::int32_t delta) {
  if (Finished || !Owns(j) || !ValidItem(item) || j->Stage != Stage::Booked) return false;
  if (delta != 1 && delta != -1) return false;
  if (static_cast<std::size_t>(item) >= j->Loaded.size()) return false;
  const std::int64_t n = static_cast<std::int64_t>(j->Loaded[static_cast<std::size_t>(item)]) + delta;
  if (n < 0 || n > j->KitCount(item)) return false;
  j->Loaded[static_cast<std::size_t>(item)] = static_cast<std::int32_t>(n);
  return true;
}

bool Season::Buy(std::int32_t i) {
  if (!ValidItem(i) || Finished) return false;
  const std::size_t k = static_cast<std::size_t>(i);
  if (k >= Stock.size() || Stock[k] == std::numeric_limits<std::int32_t>::max()) return false;
  const std::int32_t price = Prices[k];
  if (!CanSpend(price, 0, false)) return false;
  Stock[k] += 1;
  Spend(price);
  Log(Items[k] + " ingekocht en direct beschikbaar.");
  return true;
}

bool Season::Repair(std::int32_t i) {
  if (!ValidItem(i) || Finished) return false;
  const std::size_t k = static_cast<std::size_t>(i);
  // A negative count from a damaged record is not a broken piece either.
  if (k >= Broken.size() || Broken[k] <= 0 || Crew >= CrewLimit) return false;
  const std::int32_t price = RepairPrices[k];
  if (Cash < price) return false;
  Broken[k] -= 1;
  Crew += 1;
  Spend(price, Ledger::Repairs);
  Log(Items[k] + " gerepareerd en terug in de voorraad.");
  return true;
}

bool Season::Upgrade(bool van) {
  if (Finished) return false;
  const std::int32_t price = van ? 590 : 420;
  const std::int32_t extraDaily = van ? 25 : 15;
  if (!CanSpend(price, extraDaily, false)) return false;
  if (van ? Vans >= 3 : CrewLimit >= 5) return false;
  if (van)
    Vans += 1;
  else
    CrewLimit += 1;
  Spend(price);
  Log(van ? "Een extra bus staat klaar voor vertrek." : "Een extra medewerker draait vanaf vandaag mee.");
  return true;
}

}  // namespace lomberhal
