// The day records as stored: their field table, the JSON member and its
// reader, and the check that drops an implausible history.
#include "store/history_store.h"

#include <array>
#include <limits>
#include <utility>

#include "store/value_text.h"

namespace lomberhal::store {
namespace {

// Both directions run off one field table: writing walks it to print each number, and reading
// looks keys up in it to find the integer a number belongs to. The reader is a small state
// machine: starting an object or array pushes a state on open_, Key notes where the next value
// goes, Number stores it there, and Close pops the state. Shape errors only set damaged_, so the
// events run on to the value's end, and KeepPlausibleHistory then drops the history as a whole.
#define LOMBERHAL_DAY_FIELD(name) \
  Field<DayRecord> { #name, FieldKind::Int32, [](DayRecord& r) -> void* { return &r.name; } }

template <std::size_t I>
void* AmountAt(DayRecord& r) {
  return &r.Amount[I];
}

// The ledger lines follow the record's own numbers, named by the ledger.
template <std::size_t... I>
constexpr auto RecordFields(std::index_sequence<I...>) {
  return std::array<Field<DayRecord>, 6 + sizeof...(I)>{
      LOMBERHAL_DAY_FIELD(Day),        LOMBERHAL_DAY_FIELD(Cash),      LOMBERHAL_DAY_FIELD(Loan),
      LOMBERHAL_DAY_FIELD(Reputation), LOMBERHAL_DAY_FIELD(Completed), LOMBERHAL_DAY_FIELD(Expired),
      Field<DayRecord>{LedgerNames[I], FieldKind::Int32, &AmountAt<I>}...};
}
#undef LOMBERHAL_DAY_FIELD

const auto kDayFields = RecordFields(std::make_index_sequence<LedgerCount>{});

void AppendRecordJson(std::string& out, const DayRecord& r) {
  out += '{';
  bool first = true;
  for (const auto& f : kDayFields) {
    if (!first) out += ',';
    first = false;
    out += '"';
    out += f.name;
    out += "\":";
    // The cast relies on every table entry being an Int32 field.
    AppendInt(out, *static_cast<const std::int32_t*>(f.At(r)));
  }
  out += '}';
}

}  // namespace

std::span<const Field<DayRecord>> DayRecordFieldTable() { return kDayFields; }

void AppendHistoryJson(std::string& out, const SeasonHistory& history) {
  // The comma below is written unconditionally, so an object member must already precede this one
  // in the text.
  if (history.Empty()) return;
  out += ",\"";
  out += kHistoryName;
  out += "\":{\"";
  out += kHistoryDays;
  out += "\":[";
  for (std::size_t i = 0; i < history.Days.size(); ++i) {
    if (i > 0) out += ',';
    AppendRecordJson(out, history.Days[i]);
  }
  out += "],\"";
  out += kHistoryToday;
  out += "\":";
  AppendRecordJson(out, history.Today);
  out += '}';
}

void KeepPlausibleHistory(Season& season, bool damaged) {
  if (damaged || !PlausibleHistory(season.History, season.Day, season.Finished)) season.History = {};
}

// ---- Reading the JSON member -------------------------------------------------

void HistoryJsonReader::Unexpected() { damaged_ = true; }

// The value about to start belongs to no member the history knows (or lies
// inside such a value): it is passed over whole, whatever it holds.
bool HistoryJsonReader::Unknown(Open top) const {
  switch (top) {
    case Open::Skip:
      return true;
    case Open::History:
      // Key leaves pendingKey_ empty for a name it does not know.
      return pendingKey_.empty();
    case Open::Record:
      return pendingField_ == nullptr;
    case Open::Days:
      return false;
  }
  return false;
}

bool HistoryJsonReader::StartObject() {
  if (open_.empty()) {
    if (started_) Unexpected();  // a second history member
    started_ = true;
    open_.push_back(Open::History);
    return true;
  }
  const Open top = open_.back();
  if (top == Open::History && pendingKey_ == kHistoryToday) {
    record_ = &history_.Today;
  } else if (top == Open::Days && history_.Days.size() < static_cast<std::size_t>(Season::LastDay)) {
    // record_ points into the vector. That holds because days are appended only in the Days state,
    // which is not on top again until this record closes.
    record_ = &history_.Days.emplace_back();
  } else {
    // More days than a season has, or an object where a number belongs.
    if (!Unknown(top)) Unexpected();
    // Containers nested in a skipped value push Skip too, so each end event pops its own start.
    open_.push_back(Open::Skip);
    pendingKey_ = {};
    pendingField_ = nullptr;
    return true;
  }
  pendingKey_ = {};
  // Each record starts over at the first name of the table.
  hint_ = 0;
  open_.push_back(Open::Record);
  return true;
}

bool HistoryJsonReader::StartArray() {
  if (open_.empty()) {
    // The member must be an object.
    started_ = true;
    Unexpected();
    open_.push_back(Open::Skip);
    return true;
  }
  const Open top = open_.back();
  if (top == Open::History && pendingKey_ == kHistoryDays) {
    // A repeated Days array replaces the earlier one instead of adding to it.
    history_.Days.clear();
    history_.Days.reserve(static_cast<std::size_t>(Season::LastDay));
    open_.push_back(Open::Days);
  } else {
    if (!Unknown(top)) Unexpected();
    open_.push_back(Open::Skip);
  }
  pendingKey_ = {};
  pendingField_ = nullptr;
  return true;
}

bool HistoryJsonReader::Close() {
  if (!open_.empty()) {
    if (open_.back() == Open::Record) record_ = nullptr;
    open_.pop_back();
  }
  pendingField_ = nullptr;
  return true;
}

bool HistoryJsonReader::Key(std::string_view name) {
  if (open_.empty()) return true;
  switch (open_.back()) {
    case Open::History:
      // Stores the constant, not `name`, whose characters may lie in the lexer's buffer and change
      // with the next token.
      pendingKey_ = name == kHistoryDays ? kHistoryDays : name == kHistoryToday ? kHistoryToday : std::string_view{};
      break;
    case Open::Record: {
      const Field<DayRecord>* f = FindField(DayRecordFieldTable(), name, hint_);
      pendingField_ = f && record_ ? static_cast<std::int32_t*>(f->at(*record_)) : nullptr;
      break;
    }
    default:
      break;
  }
  return true;
}

bool HistoryJsonReader::Number(const JsonNumber& n) {
  if (open_.empty()) {
    // With open_ still empty, setting started_ makes Finished true at once: a bare number is the
    // whole value.
    started_ = true;
    Unexpected();
    return true;
  }
  const Open top = open_.back();
  if (top == Open::Record && pendingField_ != nullptr) {
    std::int64_t v = 0;
    // Real never counts as whole, so 1e3 marks damage although its value is integral. 3000000000
    // is whole but above 2147483647, so it does as well.
    const bool whole = n.kind == JsonNumber::Signed ||
                       (n.kind == JsonNumber::Unsigned &&
                        n.u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
    if (whole) v = n.kind == JsonNumber::Signed ? n.i : static_cast<std::int64_t>(n.u);
    if (!whole || v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
      Unexpected();
    else
      *pendingField_ = static_cast<std::int32_t>(v);
  } else if (top == Open::Days || (top == Open::History && !pendingKey_.empty())) {
    // A number directly in Days or under a known History key is damage; after an unknown key or
    // inside Skip it is ignored.
    Unexpected();
  }
  pendingField_ = nullptr;
  pendingKey_ = {};
  return true;
}

bool HistoryJsonReader::Other() {
  if (open_.empty()) {
    started_ = true;
    Unexpected();
    return true;
  }
  const Open top = open_.back();
  // A null for a known field is therefore damage, not a zero.
  if ((top == Open::Record && pendingField_ != nullptr) || top == Open::Days ||
      (top == Open::History && !pendingKey_.empty()))
    Unexpected();
  pendingField_ = nullptr;
  pendingKey_ = {};
  return true;
}

std::string_view HistoryJsonReader::ExpectedKey() const {
  if (open_.empty() || open_.back() != Open::Record) return {};
  // Once hint_ is past the table the answer is empty, which JsonLexer::TakeKey never matches,
  // leaving the key to be scanned normally.
  return hint_ < kDayFields.size() ? kDayFields[hint_].name : std::string_view{};
}

}  // namespace lomberhal::store
