// The store's field tables of the season and the booking record, made from
// their field lists (model/stored_fields.h), whose order is also the order of
// both stored forms.
#include "store/season_fields.h"

#include <array>
#include <tuple>
#include <type_traits>
#include <utility>

#include "model/stored_fields.h"

namespace lomberhal::store {
namespace {

// Turns the field lists of two record types into constant tables, through which other code reads
// and writes a record without naming its members. KindOf picks the kind from the member's C++
// type, FieldAt gives the member's address, and MakeTable joins both with the name. Code that
// walks a table casts the address back according to the kind, so kind and member type must agree.
// A member type that KindOf does not list ends it without a value, which stops the build because
// the tables are constexpr.
template <class T>
constexpr FieldKind KindOf() {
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

// The store's table of a record, made from the record's own field list: the
// name, how the value is written, and where it lies in a record.
template <class Record, auto& Fields, std::size_t I>
void* FieldAt(Record& r) {
  // Member is a pointer to member, so this is an address inside the given record. The type is lost
  // here, and only the field's kind still tells it.
  return &(r.*std::get<I>(Fields).Member);
}

template <class Record, auto& Fields, std::size_t... I>
constexpr auto MakeTable(std::index_sequence<I...>) {
  return std::array{Field<Record>{
      std::get<I>(Fields).Name,
      KindOf<typename std::remove_cvref_t<decltype(std::get<I>(Fields))>::Type>(),
      &FieldAt<Record, Fields, I>,
  }...};
}

template <class Record, auto& Fields>
constexpr auto MakeTable() {
  return MakeTable<Record, Fields>(std::make_index_sequence<FieldCount<decltype(Fields)>>{});
}

// Constants at namespace scope, so the spans handed out below stay valid for the whole run.
constexpr auto kSeasonFields = MakeTable<Season, SeasonFields>();
constexpr auto kBookingFields = MakeTable<Booking, BookingFields>();

// The position is the enumerator's number: 3 is "Away". The length also bounds what the slot
// reader takes, here 0 to 7. A name put in the middle would shift the numbers after it, while
// slots already written hold the old ones.
constexpr std::array<std::string_view, 8> kStageNames{"Offer",    "Booked", "Packed",     "Away",
                                                      "Returned", "Missed", "Inspection", "Scheduled"};
constexpr std::array<std::string_view, 9> kStepNames{"None",   "Loading", "Outbound",  "Setup",   "Show",
                                                     "Strike", "Inbound", "Unloading", "Complete"};
constexpr std::array<std::string_view, 4> kReplyNames{"None", "Waiting", "Accepted", "Revise"};
constexpr std::array<std::string_view, 3> kVehicleNames{"Auto", "Aanhanger", "Bestelbus"};
constexpr std::array<std::string_view, 3> kCareNames{"None", "Cleaning", "Maintenance"};

// E must be the type of the member behind the pointer; EnumValue picks it from the kind.
template <class E>
std::int32_t Get(const void* field) {
  return static_cast<std::int32_t>(*static_cast<const E*>(field));
}
template <class E>
void Set(void* field, std::int32_t value) {
  *static_cast<E*>(field) = static_cast<E>(value);
}

}  // namespace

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
      // With no names, ToEnum finds every value out of range.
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
      // 0 is also a valid position in the name tables, so this result does not reveal a wrong
      // kind.
      return 0;
  }
}

// Stores the number unchecked; ToEnum compares it with the size of EnumNames first.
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
      return;
  }
}

}  // namespace lomberhal::store
