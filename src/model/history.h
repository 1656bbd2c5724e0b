// The season's history: one record per closed day, written by the day's close
// and never changed afterwards, plus the running tally of the day in progress.
// The records tell the player what each day brought and cost; the charts and
// the morning report read them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lomberhal {

// What moved the cash on a day. Income first, then costs, then the moves
// that are neither (loan and deposits), in the order the records store them.
enum class Ledger : std::int32_t {
  Payments,          // invoices and delivery payments received
  CounterRent,       // rent paid at the counter when a pickup leaves
  ServiceWork,       // the cable side job
  RepairsRecovered,  // repair costs kept from a deposit
  FixedCosts,        // vans, crew hours, premises
  Interest,          // the bank's daily interest
  Fuel,              // trips of the productions and deliveries
  Repairs,           // repairs at the depot board
  Purchases,         // stock, vehicles, premises, software and licences
  Wages,             // permanent staff and freelance crew
  Borrowed,
  Repaid,
  DepositsHeld,      // deposits taken at the counter (kept apart from the cash)
  DepositsRefunded,  // deposits given back (out of the held deposit, not the cash)
};
inline constexpr std::size_t LedgerCount = 14;
inline constexpr std::size_t FirstCost = static_cast<std::size_t>(Ledger::FixedCosts);
inline constexpr std::size_t FirstMove = static_cast<std::size_t>(Ledger::Borrowed);

// The stored name of each ledger line, in ledger order.
inline constexpr std::array<std::string_view, LedgerCount> LedgerNames{
    "Payments", "CounterRent", "ServiceWork", "RepairsRecovered", "FixedCosts", "Interest", "Fuel",
    "Repairs",  "Purchases",   "Wages",       "Borrowed",         "Repaid",     "DepositsHeld",
    "DepositsRefunded"};

struct DayRecord {
  std::int32_t Day = 0;         // the closed day; 0 in the running tally
  std::int32_t Cash = 0;        // at the close
  std::int32_t Loan = 0;        // at the close
  std::int32_t Reputation = 0;  // at the close
  std::int32_t Completed = 0;   // bookings completed by the close (season total)
  std::int32_t Expired = 0;     // requests that expired on the day
  std::array<std::int32_t, LedgerCount> Amount{};

  std::int32_t& operator[](Ledger l) { return Amount[static_cast<std::size_t>(l)]; }
  std::int32_t operator[](Ledger l) const { return Amount[static_cast<std::size_t>(l)]; }
  std::int64_t Income() const;
  std::int64_t Costs() const;
  // What the day did to the cash: income − costs + borrowed − repaid. The
  // deposits are held apart from the cash and do not count.
  std::int64_t CashChange() const;
  bool Empty() const;
  bool operator==(const DayRecord&) const = default;
};

struct SeasonHistory {
  std::vector<DayRecord> Days;  // closed days, oldest first
  DayRecord Today;              // what the running day booked so far

  bool Empty() const { return Days.empty() && Today.Empty(); }
  // The record of a day, or nullptr when that day has none.
  const DayRecord* Of(std::int32_t day) const;
  bool operator==(const SeasonHistory&) const = default;
};

// Bounds a stored history must keep; a history outside them is dropped.
inline constexpr std::int32_t HistoryAmountLimit = 100000000;
inline constexpr std::int32_t HistoryCashLimit = 1000000000;
inline constexpr std::int32_t HistoryCountLimit = 100000;
// True when the history could have been written by the day cycle of a
// season that stands on `day` (finished or not): days in order, each once,
// within the season, numbers within their bounds.
bool PlausibleHistory(const SeasonHistory& h, std::int32_t day, bool finished);

}  // namespace lomberhal
