// The figures of a booking: prices, deposit, durations, quote number and time
// slots. Sums are taken in 64 bits and clamped, so a damaged stored booking
// reads odd numbers rather than overflowing.
#include <algorithm>
#include <limits>
#include <string>

#include "model/season.h"
#include "model/wide_math.h"

namespace lomberhal {

// Derives every figure from the stored fields at the moment of the call; nothing is cached and no
// method changes the booking. KitCount lies under all sums over cases, and BasePrice under the
// proposed price, the customer's budget and the service line. The production step decides whether
// the crew is driving or on site, and running counts such as Operations and InspectedCount are
// spread over the three items in kit order. JobNumber pads the digits before adding a sign, so -7
// becomes -0007.
std::string JobNumber(std::int32_t id) {
  const std::int64_t wide = id;
  std::string digits = std::to_string(wide < 0 ? -wide : wide);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return wide < 0 ? "-" + digits : digits;
}

std::int32_t Booking::KitCount(std::int32_t item) const {
  if (item < 0 || static_cast<std::size_t>(item) >= Kit.size()) return 0;
  return Kit[static_cast<std::size_t>(item)];
}

std::int32_t Booking::WorkDay() const { return ServiceDay > 0 ? ServiceDay : Created; }

std::int32_t Booking::CaseCount() const {
  return Clamp32(std::int64_t{KitCount(0)} + KitCount(1) + KitCount(2));
}

std::int32_t Booking::InvoiceAmount() const { return Clamp32(std::int64_t{Fee} - FuelCode); }

// Transport 5 over distance 25 costs 30 + 50 + 18 = 98. The 18 is charged even at distance 0.
std::int32_t Booking::Travel() const {
  if (IsPickup) return 0;
  return Clamp32(std::int64_t{Transport} * 6 + std::int64_t{Distance} * 2 + 18);
}

std::int32_t Booking::BasePrice() const { return ReferenceFee != 0 ? ReferenceFee : Fee; }

// Adding 50 before the division rounds halves up: 10 percent on a base of 255 is 280.5 and becomes
// 281.
std::int32_t Booking::ProposedPrice() const {
  return Clamp32(((100 + std::int64_t{PricePercent}) * BasePrice() + 50) / 100);
}

std::int32_t Booking::CustomerBudget() const {
  // Private pickup customers pay list price at most; businesses and venues
  // stretch a little, by an amount that differs per customer.
  const std::int64_t m = (IsPickup && !IsBusiness) ? 100 : 105;
  return Clamp32((std::int64_t{BasePrice()} * (m + (Id % 3) * 5) + 50) / 100);
}

std::int32_t Booking::EquipmentLine(std::int32_t item) const {
  if (item < 0 || item > 2) return 0;
  const auto index = static_cast<std::size_t>(item);
  const std::int32_t rate = IsPickup ? Season::CollectionRates[index] : Season::ProductionRates[index];
  return Clamp32(std::int64_t{KitCount(item)} * rate);
}

std::int32_t Booking::TransportLine() const { return IsPickup ? 0 : Clamp32(std::int64_t{Distance} * 2); }

// The service line is whatever the other lines leave over, so that the quote adds up to BasePrice.
// With a base of 500, transport 40 and equipment 210 it is 250; it turns negative when the other
// lines exceed the base.
std::int32_t Booking::ServiceLine() const {
  return Clamp32(std::int64_t{BasePrice()} - TransportLine() - EquipmentLine(0) - EquipmentLine(1) -
                 EquipmentLine(2));
}

std::int32_t Booking::SpecialtyHire() const {
  if (Specialty == 1) return 65;
  if (Specialty == 2) return 145;
  return 0;
}

std::int32_t Booking::QuotedDeposit() const {
  if (!IsPickup) return 0;
  return Clamp32(std::int64_t{KitCount(0)} * 50 + std::int64_t{KitCount(1)} * 30 +
                 std::int64_t{KitCount(2)} * 40);
}

std::int32_t Booking::RecoverableDamage() const { return std::min(DepositReceived, RepairBill); }

bool Booking::OnAccount() const { return ReferenceFee > 0 && (!IsPickup || IsBusiness); }

// A booking on account is settled only by payment. Any other is settled as soon as it is returned.
bool Booking::Settled() const { return Paid || (!OnAccount() && Stage == lomberhal::Stage::Returned); }

bool Booking::Approved() const {
  return QuoteDay > 0 && (Reply == QuoteReply::None || Reply == QuoteReply::Accepted);
}

bool Booking::ByMail() const {
  if (OpeningPickup) return false;
  return ConcertEncore || Specialty > 0 || Id % 2 != 0;
}

// The exact title is part of the test, so a changed title also takes away the agenda rows that
// depend on the first concert.
bool Booking::FirstConcert() const { return Id == 1 && Created == 1 && !IsPickup && Title == "Kadeconcert"; }

bool Booking::OnSite() const {
  return Production == ProductionStep::Setup || Production == ProductionStep::Show ||
         Production == ProductionStep::Strike;
}

bool Booking::Driving() const {
  return Production == ProductionStep::Outbound || Production == ProductionStep::Inbound;
}

CrewRole Booking::Role() const {
  if (Driving()) return CrewRole::Chauffeur;
  if (Production == ProductionStep::Show) return CrewRole::Technicus;
  return CrewRole::Stagehand;
}

// The way back counts one extra, so the barrier stands in another lane than on the way out: Id 4
// at gate 1 gives lane 2 outbound and lane 0 inbound.
std::int32_t Booking::BarrierLane() const {
  const std::int64_t inbound = Production == ProductionStep::Inbound ? 1 : 0;
  return static_cast<std::int32_t>((std::int64_t{Id} + RoadGate + inbound) % 3);
}

// Gates lie at thirds of the distance: over 30 km, gate 0 is at 10 and gate 1 at 20. Dividing as a
// float keeps the fraction.
float Booking::BarrierKm() const {
  const std::int64_t mark = std::int64_t{Distance} * (std::int64_t{RoadGate} + 1);
  return static_cast<float>(mark) / 3.0f;
}

// Finds the item that piece number Operations, counted from 0, belongs to. For a kit of 2, 1, 3
// and Operations 2, the first item uses up both and the answer is item 1. From 6 on nothing is
// left and the result is -1.
std::int32_t Booking::ReturnItem() const {
  std::int64_t c = Operations;
  for (std::int32_t item = 0; item < 3; ++item) {
    if (KitCount(item) > c) return item;
    c -= KitCount(item);
  }
  return -1;
}

std::int32_t Booking::DriveMinutes() const { return IsPickup ? 0 : Clamp32(std::int64_t{Distance} + 10); }

std::int32_t Booking::SetupMinutes() const {
  return IsPickup ? 0 : Clamp32(std::int64_t{CaseCount()} * 3 + 15);
}

std::string Booking::DurationText() const {
  const bool one = Nights == 1;
  const char* unit = IsPickup ? (one ? "nacht" : "nachten") : (one ? "speeldag" : "speeldagen");
  return std::to_string(Nights) + " " + unit;
}

std::string Booking::QuoteNumber() const {
  // Appended piece by piece: GCC 12 warns falsely on literal + string here.
  std::string number = "OFF-";
  number += JobNumber(Id);
  // Revisions 0 and 1 carry no suffix; revision 2 of job 7 reads OFF-0007.2.
  if (QuoteRevision >= 2) {
    number += '.';
    number += std::to_string(QuoteRevision);
  }
  return number;
}

std::int32_t Booking::RequestedMinute() const {
  if (DeadlineMinute > 0) return DeadlineMinute;
  if (IsPickup) return 600;
  return (Id % 5) * 45 + 300;
}

std::int32_t Booking::LastSlot() const {
  if (IsPickup) return std::min(554, DeadlineMinute > 0 ? DeadlineMinute - 1 : 599);
  // The van must leave early enough to drive, unload and build up before the show.
  const std::int64_t r = DeadlineMinute > 0 ? DeadlineMinute : (Id % 5) * 45 + 300;
  // Takes off DriveMinutes and SetupMinutes in one go, 25 being their fixed parts 10 and 15, so
  // these formulas must change together. Deadline 390, distance 30 and 4 cases give 323. A long
  // trip can push the result below zero, and then no slot fits.
  return Clamp32(r - Distance - std::int64_t{CaseCount()} * 3 - 25);
}

std::int32_t Booking::ReturnMinute() const {
  if (ReturnSlot > 0) return ReturnSlot;
  return IsBusiness ? 180 : 60;
}

bool Booking::Billable() const {
  if (Stage == lomberhal::Stage::Returned) return true;
  if (IsPickup || Production == ProductionStep::None)
    return Stage == lomberhal::Stage::Away || Stage == lomberhal::Stage::Inspection;
  return false;
}

// InspectedCount is one count over the whole kit, filled item by item. With a kit of 2, 3, 1 and 3
// inspected, item 0 has 0 left, item 1 has 2 and item 2 still has 1.
std::int32_t Booking::Remaining(std::int32_t item) const {
  if (item < 0 || item > 2) return 0;
  std::int64_t before = 0;
  for (std::int32_t i = 0; i < item; ++i) before += KitCount(i);
  const std::int64_t inspectedHere = std::max<std::int64_t>(0, std::int64_t{InspectedCount} - before);
  return Clamp32(std::max<std::int64_t>(0, KitCount(item) - inspectedHere));
}

std::int32_t Booking::InspectionItem() const {
  for (std::int32_t item = 0; item < 3; ++item)
    if (Remaining(item) > 0) return item;
  return -1;
}

// The deposit waits for its refund once InspectionItem finds nothing left to check, which for an
// empty kit is at once.
bool Booking::AwaitingRefund() const {
  return Stage == lomberhal::Stage::Inspection && DepositReceived > 0 && InspectionItem() == -1;
}

}  // namespace lomberhal
