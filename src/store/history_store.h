// The season's day records in both stored forms. They follow the record's
// other fields: an element "History" in the season document, a member
// "History" in the slot's JSON. A season without history writes neither, and
// a reader that knows neither passes them over. A damaged or implausible
// history is dropped on reading; the season it came with is kept.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/season.h"
#include "store/json_reader.h"
#include "store/season_fields.h"

namespace lomberhal::store {

inline constexpr std::string_view kHistoryName = "History";
inline constexpr std::string_view kHistoryDays = "Days";
inline constexpr std::string_view kHistoryDay = "DayRecord";
inline constexpr std::string_view kHistoryToday = "Today";

// The stored numbers of one day record, every one a 32-bit integer.
std::span<const Field<DayRecord>> DayRecordFieldTable();

// `"History":{…}` after a comma, or nothing when the history is empty.
void AppendHistoryJson(std::string& out, const SeasonHistory& history);

// Keeps the history only when it could have come from the season's own
// day cycle (days in order, each once, numbers within their bounds).
void KeepPlausibleHistory(Season& season, bool damaged);

// Takes the events of the JSON value of the "History" member, from its first
// StartObject to the matching end. Anything not shaped like a history marks
// it damaged; the reader still takes the rest of the value.
class HistoryJsonReader {
 public:
  explicit HistoryJsonReader(SeasonHistory& history) : history_(history) { open_.reserve(4); }

  // Each returns true; `Finished` tells when the value is complete.
  bool StartObject();
  bool EndObject() { return Close(); }
  bool StartArray();
  bool EndArray() { return Close(); }
  bool Key(std::string_view name);
  bool Number(const JsonNumber& n);
  bool Other();  // null, true, false or a string: never part of a history
  std::string_view ExpectedKey() const;

  bool Finished() const { return started_ && open_.empty(); }
  bool Damaged() const { return damaged_; }

 private:
  enum class Open : char { History, Days, Record, Skip };
  bool Close();
  void Unexpected();
  bool Unknown(Open top) const;

  SeasonHistory& history_;
  std::vector<Open> open_;
  std::string_view pendingKey_;  // in the History object
  std::int32_t* pendingField_ = nullptr;
  DayRecord* record_ = nullptr;
  std::size_t hint_ = 0;
  bool started_ = false;
  bool damaged_ = false;
};

}  // namespace lomberhal::store
