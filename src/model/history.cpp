// The day records: their sums, the tally the rules book into and the close
// that turns the tally into the day's record.
#include "model/history.h"

#include <numeric>

#include "model/season.h"
#include "model/wide_math.h"

namespace lomberhal {

namespace {
std::int64_t Sum(const DayRecord& r, std::size_t from, std::size_t to) {
  return std::accumulate(r.Amount.begin() + static_cast<std::ptrdiff_t>(from),
                         r.Amount.begin() + static_cast<std::ptrdiff_t>(to), std::int64_t{0});
}

bool Within(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

bool Plausible(const DayRecord& r) {
  for (std::int32_t a : r.Amount)
    if (!Within(a, 0, HistoryAmountLimit)) return false;
  return Within(r.Cash, -HistoryCashLimit, HistoryCashLimit) && Within(r.Loan, 0, HistoryCashLimit) &&
         Within(r.Reputation, 0, 100) && Within(r.Completed, 0, HistoryCountLimit) &&
         Within(r.Expired, 0, HistoryCountLimit);
}
}  // namespace

std::int64_t DayRecord::Income() const { return Sum(*this, 0, FirstCost); }
std::int64_t DayRecord::Costs() const { return Sum(*this, FirstCost, FirstMove); }
std::int64_t DayRecord::CashChange() const {
  return Income() - Costs() + (*this)[Ledger::Borrowed] - (*this)[Ledger::Repaid];
}

bool DayRecord::Empty() const { return *this == DayRecord{}; }

const DayRecord* SeasonHistory::Of(std::int32_t day) const {
  for (const DayRecord& r : Days)
    if (r.Day == day) return &r;
  return nullptr;
}

bool PlausibleHistory(const SeasonHistory& h, std::int32_t day, bool finished) {
  if (h.Days.size() > static_cast<std::size_t>(Season::LastDay)) return false;
  // The running tally belongs to no closed day and only counts money.
  if (h.Today.Day != 0 || h.Today.Cash != 0 || h.Today.Loan != 0 || h.Today.Reputation != 0 ||
      h.Today.Completed != 0 || !Plausible(h.Today))
    return false;
  // The newest record is of the day before today, or of today once the
  // season is over.
  const std::int32_t lastClosed = finished ? day : day - 1;
  std::int32_t previous = 0;
  for (const DayRecord& r : h.Days) {
    if (r.Day <= previous || r.Day > lastClosed || !Plausible(r)) return false;
    previous = r.Day;
  }
  return true;
}

void Season::Book(Ledger line, std::int64_t amount) {
  if (amount <= 0) return;
  Bump(History.Today[line], amount);
}

void Season::BookCash(Ledger line, std::int64_t change) {
  const std::int32_t before = Cash;
  Cash = Clamp32(std::int64_t{Cash} + change);
  // Book what really moved, so the record adds up even at the cash's limits.
  Book(line, change >= 0 ? std::int64_t{Cash} - before : std::int64_t{before} - Cash);
}

void Season::CloseRecord(std::int32_t closedDay) {
  DayRecord r = History.Today;
  r.Day = closedDay;
  r.Cash = Cash;
  r.Loan = Loan;
  r.Reputation = Reputation;
  r.Completed = Completed();
  History.Days.push_back(r);
  History.Today = DayRecord{};
}

}  // namespace lomberhal
