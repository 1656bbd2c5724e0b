// The stored fields of a season and of a booking, in document order, as one
// table each. The season document, the save slot and the checks all walk
// these tables, so a field added to the record is added here exactly once.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/season.h"

namespace lomberhal::store {

// How a field's value is written and read.
enum class FieldKind {
  Int32,
  Int64,
  Bool,
  Float,
  Text,
  Stage,
  ProductionStep,
  QuoteReply,
  CollectionVehicle,
  CareKind,
  IntList,    // <int> children, or a JSON array of numbers
  FloatList,  // <float> children
  TextList,   // <string> children
  Bookings,   // <Booking> children
};

template <class Record>
struct Field {
  std::string_view name;
  FieldKind kind;
  void* (*at)(Record&);

  const void* At(const Record& r) const { return at(const_cast<Record&>(r)); }
};

std::span<const Field<Season>> SeasonFieldTable();
std::span<const Field<Booking>> BookingFieldTable();

// Names of an enumeration's values, indexed by value; empty for other kinds.
std::span<const std::string_view> EnumNames(FieldKind kind);
// Reads and writes an enumeration field through its integer value.
std::int32_t EnumValue(FieldKind kind, const void* field);
void SetEnumValue(FieldKind kind, void* field, std::int32_t value);

// The field of this name, looked up first at `hint` (documents are usually in
// table order, so the next field is nearly always the one); nullptr when the
// name is not a field. `hint` moves past the field found.
template <class Record>
const Field<Record>* FindField(std::span<const Field<Record>> table, std::string_view name,
                               std::size_t& hint) {
  if (hint < table.size() && table[hint].name == name) return &table[hint++];
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].name == name) {
      hint = i + 1;
      return &table[i];
    }
  return nullptr;
}

}  // namespace lomberhal::store
