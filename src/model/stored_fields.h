// The stored fields of a booking and of the season: one list each, in
// declaration order, which is also the order of both stored forms (the season
// document and the garage's save slot). The season's copy, `Identical` and the
// store's field tables all walk these lists, so nothing else names the fields
// one by one.
//
// Adding a stored field:
//   1. declare the member in booking.h or season.h, where it belongs in the
//      stored order;
//   2. add LOMBERHAL_STORED(Record, Name) at the same place in the list below;
//   3. if its type is new to the store, give it a FieldKind in
//      store/season_fields.cpp (the table refuses to compile until it has one) and
//      teach the two writers and readers that kind.
// The copy takes the field by plain assignment and `Identical` compares it
// with ==, floats bit for bit (see SameValue in season.cpp). A test checks that
// the listed fields lie end to end in the record, so a member left out of the
// list is caught unless it hides in another field's padding.
#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "model/booking.h"
#include "model/season.h"

namespace lomberhal {

// One stored field: its name in the stored forms and the member it is.
template <class Record, class T>
struct StoredField {
  using Type = T;
  std::string_view Name;
  T Record::*Member;
};

#define LOMBERHAL_STORED(Record, name) \
  StoredField<Record, decltype(Record::name)> { #name, &Record::name }

// clang-format off
inline constexpr std::tuple BookingFields{
    LOMBERHAL_STORED(Booking, FuelCode),
    LOMBERHAL_STORED(Booking, ReturnSlot),
    LOMBERHAL_STORED(Booking, ConcertEncore),
    LOMBERHAL_STORED(Booking, Production),
    LOMBERHAL_STORED(Booking, Transport),
    LOMBERHAL_STORED(Booking, Freelancers),
    LOMBERHAL_STORED(Booking, Operations),
    LOMBERHAL_STORED(Booking, Performances),
    LOMBERHAL_STORED(Booking, LastShowDay),
    LOMBERHAL_STORED(Booking, RoadGate),
    LOMBERHAL_STORED(Booking, RoadLane),
    LOMBERHAL_STORED(Booking, RouteKm),
    LOMBERHAL_STORED(Booking, CrewMinutes),
    LOMBERHAL_STORED(Booking, ReturnInHand),
    LOMBERHAL_STORED(Booking, ServiceDay),
    LOMBERHAL_STORED(Booking, Specialty),
    LOMBERHAL_STORED(Booking, OpeningPickup),
    LOMBERHAL_STORED(Booking, Id),
    LOMBERHAL_STORED(Booking, Created),
    LOMBERHAL_STORED(Booking, Due),
    LOMBERHAL_STORED(Booking, Distance),
    LOMBERHAL_STORED(Booking, Fee),
    LOMBERHAL_STORED(Booking, Nights),
    LOMBERHAL_STORED(Booking, Title),
    LOMBERHAL_STORED(Booking, Place),
    LOMBERHAL_STORED(Booking, Client),
    LOMBERHAL_STORED(Booking, Brief),
    LOMBERHAL_STORED(Booking, Kit),
    LOMBERHAL_STORED(Booking, Loaded),
    LOMBERHAL_STORED(Booking, Stage),
    LOMBERHAL_STORED(Booking, Headliner),
    LOMBERHAL_STORED(Booking, DeadlineMinute),
    LOMBERHAL_STORED(Booking, RushPremium),
    LOMBERHAL_STORED(Booking, IsPickup),
    LOMBERHAL_STORED(Booking, IsBusiness),
    LOMBERHAL_STORED(Booking, Paid),
    LOMBERHAL_STORED(Booking, QuoteDay),
    LOMBERHAL_STORED(Booking, InvoiceDay),
    LOMBERHAL_STORED(Booking, PlannedDay),
    LOMBERHAL_STORED(Booking, PlannedMinute),
    LOMBERHAL_STORED(Booking, Reply),
    LOMBERHAL_STORED(Booking, ReferenceFee),
    LOMBERHAL_STORED(Booking, PricePercent),
    LOMBERHAL_STORED(Booking, ReplyMinute),
    LOMBERHAL_STORED(Booking, QuoteRevision),
    LOMBERHAL_STORED(Booking, InvoiceSentDay),
    LOMBERHAL_STORED(Booking, PaymentDueDay),
    LOMBERHAL_STORED(Booking, PaidDay),
    LOMBERHAL_STORED(Booking, Vehicle),
    LOMBERHAL_STORED(Booking, LeadMinutes),
    LOMBERHAL_STORED(Booking, PickupMinute),
    LOMBERHAL_STORED(Booking, InspectedCount),
    LOMBERHAL_STORED(Booking, DamageCount),
    LOMBERHAL_STORED(Booking, DepositReceived),
    LOMBERHAL_STORED(Booking, RepairBill),
    LOMBERHAL_STORED(Booking, DepositDeducted),
    LOMBERHAL_STORED(Booking, ConditionTested),
};

inline constexpr std::tuple SeasonFields{
    LOMBERHAL_STORED(Season, InterruptedQuote),
    LOMBERHAL_STORED(Season, PinnedJob),
    LOMBERHAL_STORED(Season, CableWorkDay),
    LOMBERHAL_STORED(Season, ServiceIncome),
    LOMBERHAL_STORED(Season, FollowupOffered),
    LOMBERHAL_STORED(Season, OfflineShift),
    LOMBERHAL_STORED(Season, AwaySinceUtc),
    LOMBERHAL_STORED(Season, LastShiftReport),
    LOMBERHAL_STORED(Season, HandItem),
    LOMBERHAL_STORED(Season, CareDay),
    LOMBERHAL_STORED(Season, LastLunchDay),
    LOMBERHAL_STORED(Season, HandTask),
    LOMBERHAL_STORED(Season, HandMinutes),
    LOMBERHAL_STORED(Season, LunchUntil),
    LOMBERHAL_STORED(Season, CareDone),
    LOMBERHAL_STORED(Season, StaffCare),
    LOMBERHAL_STORED(Season, StaffProgress),
    LOMBERHAL_STORED(Season, Career),
    LOMBERHAL_STORED(Season, FleetMask),
    LOMBERHAL_STORED(Season, SelectedVehicle),
    LOMBERHAL_STORED(Season, Employees),
    LOMBERHAL_STORED(Season, OpeningCallMade),
    LOMBERHAL_STORED(Season, OpeningCallRinging),
    LOMBERHAL_STORED(Season, SpecialtyStock),
    LOMBERHAL_STORED(Season, Version),
    LOMBERHAL_STORED(Season, Day),
    LOMBERHAL_STORED(Season, Cash),
    LOMBERHAL_STORED(Season, Reputation),
    LOMBERHAL_STORED(Season, Trips),
    LOMBERHAL_STORED(Season, Vans),
    LOMBERHAL_STORED(Season, Crew),
    LOMBERHAL_STORED(Season, CrewLimit),
    LOMBERHAL_STORED(Season, Income),
    LOMBERHAL_STORED(Season, Expenses),
    LOMBERHAL_STORED(Season, Seed),
    LOMBERHAL_STORED(Season, NextId),
    LOMBERHAL_STORED(Season, Finished),
    LOMBERHAL_STORED(Season, HasWarehouse),
    LOMBERHAL_STORED(Season, WorkMinutes),
    LOMBERHAL_STORED(Season, ClockPaused),
    LOMBERHAL_STORED(Season, FastClock),
    LOMBERHAL_STORED(Season, CarriedItemPlusOne),
    LOMBERHAL_STORED(Season, CarriedForBooking),
    LOMBERHAL_STORED(Season, CarriedPieces),
    LOMBERHAL_STORED(Season, HasCart),
    LOMBERHAL_STORED(Season, CollectionBoardDay),
    LOMBERHAL_STORED(Season, SoftwareOwned),
    LOMBERHAL_STORED(Season, RenewLicense),
    LOMBERHAL_STORED(Season, ConsultantHired),
    LOMBERHAL_STORED(Season, AutoDocuments),
    LOMBERHAL_STORED(Season, HideGuide),
    LOMBERHAL_STORED(Season, LicenseDay),
    LOMBERHAL_STORED(Season, Loan),
    LOMBERHAL_STORED(Season, Stock),
    LOMBERHAL_STORED(Season, Broken),
    LOMBERHAL_STORED(Season, Jobs),
    LOMBERHAL_STORED(Season, Journal),
};

// clang-format on

#undef LOMBERHAL_STORED

// Calls visit(field) for every field of the list, in order.
template <class Fields, class Visit>
constexpr void ForEachField(const Fields& fields, Visit&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, fields);
}

// True when pred(field) holds for every field; stops at the first that fails.
template <class Fields, class Pred>
constexpr bool AllFields(const Fields& fields, Pred&& pred) {
  return std::apply([&](const auto&... field) { return (pred(field) && ...); }, fields);
}

template <class Fields>
inline constexpr std::size_t FieldCount = std::tuple_size_v<std::remove_cvref_t<Fields>>;

}  // namespace lomberhal
