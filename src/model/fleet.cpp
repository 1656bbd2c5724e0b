// Growing the business in the garage career: vehicles, crew, the warehouse
// extension with its cart, and the specialty items. Every purchase leaves the
// cash needed for the next departure untouched.
#include <algorithm>
#include <cstdint>

#include "model/season.h"
#include "model/wide_math.h"

namespace lomberhal {

namespace {

// Turns a season into a garage career and lets it grow by spending cash. EnterGarageCareer sets
// the starting fleet once; the other methods check every condition first, so a false result means
// nothing was changed. Vehicles, staff roles and specialty items are kept as bit masks in which
// bit n stands for index n: a FleetMask of 5 owns vehicles 0 and 2.
constexpr std::int32_t kOwnCar = 0;
constexpr std::int32_t kVan = 2;

bool IsUnquotedPickupRequest(const Booking& j) {
  return j.IsPickup && j.Stage == Stage::Offer && j.QuoteDay == 0 && !j.OpeningPickup;
}

}  // namespace

// The fleet is set up only while Career is still false, so a repeated call keeps vehicles bought
// since. The steps after that block run on each call.
void Season::EnterGarageCareer() {
  if (!Career) {
    Career = true;
    FleetMask = 1 << kOwnCar;
    // A business that already runs a van keeps driving it.
    bool hasVan = Vans > 1 || HasWarehouse;
    if (hasVan) {
      FleetMask = (1 << kOwnCar) | (1 << kVan);
    } else {
      // A production past the offer stage that was not missed also counts as proof of a van.
      for (const auto& j : Jobs)
        if (j != nullptr && !j->IsPickup && j->Stage != Stage::Offer && j->Stage != Stage::Missed)
          hasVan = true;
      if (hasVan) FleetMask |= 1 << kVan;
    }
    if (hasVan) SelectedVehicle = kVan;
  }
  // The opening call brings the first pickup of the career.
  if (Day == 1 && !OpeningCallMade) {
    std::erase_if(Jobs, [&](const std::unique_ptr<Booking>& j) {
      const bool gone = j != nullptr && IsUnquotedPickupRequest(*j);
      // Clear the pointer before the booking is destroyed, or it would dangle.
      if (gone && j.get() == latestCustomerReply) latestCustomerReply = nullptr;
      return gone;
    });
  }
  DateNewProductions();
  OfferConcertFollowup();
}

// Buys a vehicle not yet owned and selects it at once; switching to an owned one is free. Refused
// during an active production, and when the vehicle is already selected.
bool Season::ChooseVehicle(std::int32_t vehicle) {
  if (!Career || vehicle < 0 || vehicle >= static_cast<std::int32_t>(Vehicles.size()) || Finished ||
      ActiveProduction() != nullptr)
    return false;
  const auto index = static_cast<std::size_t>(vehicle);
  if ((FleetMask >> vehicle) & 1) {
    if (SelectedVehicle == vehicle) return false;
    SelectedVehicle = vehicle;
    return true;
  }
  const std::int32_t price = VehiclePrice[index];
  if (FreeCash() < price) return false;
  Spend(price);
  FleetMask |= 1 << vehicle;
  Log(Vehicles[index] + " gekocht.");
  SelectedVehicle = vehicle;
  return true;
}

bool Season::StaffUnlocked() const { return Completed() > 0; }

// A permanent hire sets a bit in Employees, a freelancer one in the active production's own mask,
// so that hire counts for that production alone. A role already held permanently is refused either
// way.
bool Season::AssignWorker(std::int32_t role, bool permanent) {
  if (!Career || Finished) return false;
  if (role < 0 || role > 2 || !StaffUnlocked()) return false;
  const std::int32_t bit = 1 << role;
  if (Employees & bit) return false;
  const auto index = static_cast<std::size_t>(role);
  Booking* production = nullptr;
  std::int32_t extraDaily = 0;
  std::int32_t price = 0;
  if (permanent) {
    extraDaily = Salary[index];
    // Three daily wages are due up front: a salary of 40 costs 120, and the 40 also goes into the
    // reserve checked below.
    price = 3 * Salary[index];
  } else {
    production = ActiveProduction();
    if (production == nullptr || (production->Freelancers & bit)) return false;
    price = FreelanceFee[index];
  }
  // Widened to 64 bits so that the subtraction cannot overflow.
  if (std::int64_t{Cash} - Reserve(extraDaily, false) < price) return false;
  Spend(price, Ledger::Wages);
  if (permanent) {
    Employees |= bit;
    Log(RoleNames[index] + " in dienst. Dagloon " + Money(Salary[index]) + ".");
  } else {
    production->Freelancers |= bit;
    Log(RoleNames[index] + " ingehuurd voor " + production->Title + ".");
  }
  return true;
}

bool Season::BuyCart() {
  if (Finished || HasCart || !HasWarehouse) return false;
  if (FreeCash() < CartPrice) return false;
  HasCart = true;
  Spend(CartPrice);
  Log("Magazijnkar aangeschaft. Twee gelijke flightcases per looprit.");
  return true;
}

// Needs two completed bookings. The reserve is checked before Vans is raised, because the extra
// daily cost depends on the old count.
bool Season::OpenWarehouse() {
  if (Finished || HasWarehouse || Completed() < 2) return false;
  // The extension brings a second van, whose running costs are kept back too.
  const std::int32_t extraDaily = Vans < 2 ? 25 : 0;
  if (std::int64_t{Cash} - Reserve(extraDaily, false) < WarehousePrice) return false;
  Spend(WarehousePrice);
  HasWarehouse = true;
  // One more of each item, held at the 32-bit limit.
  for (std::size_t i = 0; i < Stock.size() && i < Items.size(); ++i)
    Stock[i] = Clamp32(std::int64_t{Stock[i]} + 1);
  Vans = std::max(Vans, 2);
  Log("De garage is naar achteren uitgebouwd. De langere stellingen bieden ruimte voor drie extra "
      "verhuurstukken.");
  return true;
}

// The range check also keeps the shift below valid for a negative index.
bool Season::OwnsSpecialty(std::int32_t index) const {
  if (index < 0 || index > 1) return false;
  return (SpecialtyStock >> index) & 1;
}

bool Season::BuySpecialty(std::int32_t index) {
  if (!Career || index < 0 || index >= static_cast<std::int32_t>(SpecialtyPrices.size()) || Finished ||
      OwnsSpecialty(index))
    return false;
  const auto i = static_cast<std::size_t>(index);
  // Refused on the last day itself, so at least one day remains after the purchase.
  if (Completed() < SpecialtyMilestones[i] || Day > LastDay - 1) return false;
  if (FreeCash() < SpecialtyPrices[i]) return false;
  Spend(SpecialtyPrices[i]);
  SpecialtyStock |= 1 << index;
  // Owning the item also brings in a request for it, after the stock bit is set.
  AddSpecialtyRequest(index);
  return true;
}

}  // namespace lomberhal
