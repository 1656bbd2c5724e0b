// The field tables of the season and the booking record, in declaration
// order, which is also the order of both stored forms.
#include "store/season_fields.h"

#include <array>
#include <type_traits>

namespace lomberhal::store {
namespace {

// Ties each member of a season or booking to its stored name, its kind and a function that finds
// it in a record. The macros build one table entry per member, with KindOf taking the kind from
// the member's declared type. Code that walks a table gets an untyped pointer and uses the kind to
// cast it back, so kind and type must agree exactly. For enumerations, EnumNames gives the valid
// values, and EnumValue and SetEnumValue move the value as a number.
template <class T>
constexpr FieldKind KindOf() {
  // The two integer widths have separate kinds because the pointer is later cast to exactly this
  // type; a mix-up would read or write the wrong number of bytes.
  if constexpr (std::is_same_v<T, std::int32_t>) return FieldKind::Int32;
  if constexpr (std::is_same_v<T, std::int64_t>) return FieldKind::Int64;
  if constexpr (std::is_same_v<T, bool>) return FieldKind::Bool;
  if constexpr (std::is_same_v<T, float>) return FieldKind::Float;
  if constexpr (std::is_same_v<T, std::string>) return FieldKind::Text;
  if constexpr (std::is_same_v<T, Stage>) return FieldKind::Stage;
  if constexpr (std::is_same_v<T, ProductionStep>) return FieldKind::ProductionStep;
  if constexpr (std::is_same_v<T, QuoteReply>) return FieldKind::QuoteReply;
  if constexpr (std::is_same_v<T, CollectionVehicle>) return FieldKind::CollectionVehicle;
  if constexpr (std::is_same_v<T, CareKind>) return FieldKind::CareKind;
  if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) return FieldKind::IntList;
  if constexpr (std::is_same_v<T, std::vector<float>>) return FieldKind::FloatList;
  if constexpr (std::is_same_v<T, std::vector<std::string>>) return FieldKind::TextList;
  if constexpr (std::is_same_v<T, std::vector<std::unique_ptr<Booking>>>) return FieldKind::Bookings;
}

// The stored name is the member's own spelling, so renaming a member changes the stored form.
// S(Cash) yields "Cash", the kind of Season::Cash and a function returning &r.Cash. The lambda
// captures nothing, which lets it convert to the plain function pointer in Field.
#define LOMBERHAL_FIELD(Record, name)                                                      \
  Field<Record> {                                                                          \
#name, KindOf < decltype(Record::name)>(), [](Record & r) -> void* { return &r.name; } \
  }
#define S(name) LOMBERHAL_FIELD(Season, name)
#define B(name) LOMBERHAL_FIELD(Booking, name)

// The array's length follows from the entries. Moving an entry changes the order written, but the
// slot reader still finds the field, since FindField scans the whole table when its hint misses.
const std::array kSeasonFields{
    S(InterruptedQuote),
    S(PinnedJob),
    S(CableWorkDay),
    S(ServiceIncome),
    S(FollowupOffered),
    S(OfflineShift),
    S(AwaySinceUtc),
    S(LastShiftReport),
    S(HandItem),
    S(CareDay),
    S(LastLunchDay),
    S(HandTask),
    S(HandMinutes),
    S(LunchUntil),
    S(CareDone),
    S(StaffCare),
    S(StaffProgress),
    S(Career),
    S(FleetMask),
    S(SelectedVehicle),
    S(Employees),
    S(OpeningCallMade),
    S(OpeningCallRinging),
    S(SpecialtyStock),
    S(Version),
    S(Day),
    S(Cash),
    S(Reputation),
    S(Trips),
    S(Vans),
    S(Crew),
    S(CrewLimit),
    S(Income),
    S(Expenses),
    S(Seed),
    S(NextId),
    S(Finished),
    S(HasWarehouse),
    S(WorkMinutes),
    S(ClockPaused),
    S(FastClock),
    S(CarriedItemPlusOne),
    S(CarriedForBooking),
    S(CarriedPieces),
    S(HasCart),
    S(CollectionBoardDay),
    S(SoftwareOwned),
    S(RenewLicense),
    S(ConsultantHired),
    S(AutoDocuments),
    S(HideGuide),
    S(LicenseDay),
    S(Loan),
    S(Stock),
    S(Broken),
    S(Jobs),
    S(Journal),
};

// Order runs across each row, then down: FuelCode, ReturnSlot, ConcertEncore, Production.
const std::array kBookingFields{
    B(FuelCode),        B(ReturnSlot),
    B(ConcertEncore),   B(Production),
    B(Transport),       B(Freelancers),
    B(Operations),      B(Performances),
    B(LastShowDay),     B(RoadGate),
    B(RoadLane),        B(RouteKm),
    B(CrewMinutes),     B(ReturnInHand),
    B(ServiceDay),      B(Specialty),
    B(OpeningPickup),   B(Id),
    B(Created),         B(Due),
    B(Distance),        B(Fee),
    B(Nights),          B(Title),
    B(Place),           B(Client),
    B(Brief),           B(Kit),
    B(Loaded),          B(Stage),
    B(Headliner),       B(DeadlineMinute),
    B(RushPremium),     B(IsPickup),
    B(IsBusiness),      B(Paid),
    B(QuoteDay),        B(InvoiceDay),
    B(PlannedDay),      B(PlannedMinute),
    B(Reply),           B(ReferenceFee),
    B(PricePercent),    B(ReplyMinute),
    B(QuoteRevision),   B(InvoiceSentDay),
    B(PaymentDueDay),   B(PaidDay),
    B(Vehicle),         B(LeadMinutes),
    B(PickupMinute),    B(InspectedCount),
    B(DamageCount),     B(DepositReceived),
    B(RepairBill),      B(DepositDeducted),
    B(ConditionTested),
};

#undef S
#undef B
#undef LOMBERHAL_FIELD

// The position is the enumeration's integer value: "Offer" is 0 and "Scheduled" is 7. The slot
// text stores that number, so reordering would give stored seasons other stages. The length is
// also the limit the slot reader checks against, so it refuses 8.
constexpr std::array<std::string_view, 8> kStageNames{"Offer",    "Booked", "Packed",     "Away",
                                                      "Returned", "Missed", "Inspection", "Scheduled"};
constexpr std::array<std::string_view, 9> kStepNames{"None",   "Loading", "Outbound",  "Setup",   "Show",
                                                     "Strike", "Inbound", "Unloading", "Complete"};
constexpr std::array<std::string_view, 4> kReplyNames{"None", "Waiting", "Accepted", "Revise"};
// These spellings are data, matched letter for letter when a slot holds a name instead of a
// number.
constexpr std::array<std::string_view, 3> kVehicleNames{"Auto", "Aanhanger", "Bestelbus"};
constexpr std::array<std::string_view, 3> kCareNames{"None", "Cleaning", "Maintenance"};

// Reads through E itself, so the enumeration's own size is used whatever its underlying type.
template <class E>
std::int32_t Get(const void* field) {
  return static_cast<std::int32_t>(*static_cast<const E*>(field));
}
// Casts without a range check; the caller must have checked the value against EnumNames first, as
// ToEnum does.
template <class E>
void Set(void* field, std::int32_t value) {
  *static_cast<E*>(field) = static_cast<E>(value);
}

}  // namespace

// The span views the constant table itself, so callers may keep it and nothing is copied.
std::span<const Field<Season>> SeasonFieldTable() { return kSeasonFields; }
std::span<const Field<Booking>> BookingFieldTable() { return kBookingFields; }

std::span<const std::string_view> EnumNames(FieldKind kind) {
  switch (kind) {
    case FieldKind::Stage:
      return kStageNames;
    case FieldKind::ProductionStep:
      return kStepNames;
    case FieldKind::QuoteReply:
      return kReplyNames;
    case FieldKind::CollectionVehicle:
      return kVehicleNames;
    case FieldKind::CareKind:
      return kCareNames;
    default:
      // With an empty span no index is in range, so a check against its size refuses every value.
      return {};
  }
}

std::int32_t EnumValue(FieldKind kind, const void* field) {
  switch (kind) {
    case FieldKind::Stage:
      return Get<Stage>(field);
    case FieldKind::ProductionStep:
      return Get<ProductionStep>(field);
    case FieldKind::QuoteReply:
      return Get<QuoteReply>(field);
    case FieldKind::CollectionVehicle:
      return Get<CollectionVehicle>(field);
    case FieldKind::CareKind:
      return Get<CareKind>(field);
    default:
      // This 0 cannot be told from a real value of 0, so callers must pass an enumeration kind.
      return 0;
  }
}

void SetEnumValue(FieldKind kind, void* field, std::int32_t value) {
  switch (kind) {
    case FieldKind::Stage:
      return Set<Stage>(field, value);
    case FieldKind::ProductionStep:
      return Set<ProductionStep>(field, value);
    case FieldKind::QuoteReply:
      return Set<QuoteReply>(field, value);
    case FieldKind::CollectionVehicle:
      return Set<CollectionVehicle>(field, value);
    case FieldKind::CareKind:
      return Set<CareKind>(field, value);
    default:
      // For other kinds the field stays untouched and the caller gets no sign of it.
      return;
  }
}

}  // namespace lomberhal::store
