// The career's moves in the order of a day. Each pass of a day looks at the
// saved season, does the most pressing thing it can and looks again; when
// nothing needs doing it lets the clock run a little, and closes the day at
// its end. What to do is the season policy's (season_policy.h), which the
// rules-level player follows too; here it is carried out one move at a time
// through the screen.
#include "career.h"

#include <algorithm>
#include <vector>

#include "counter_moves.h"
#include "day_moves.h"
#include "garage_map.h"
#include "depot_moves.h"
#include "phone_moves.h"
#include "season_policy.h"

namespace lomberhal::career {

namespace {
// Game minutes the clock runs between two looks when nothing waits.
constexpr float IdleStep = 10.0f;
// Passes of one day before the player gives the day up.
constexpr int MostPassesPerDay = 400;
// A move that failed this often today is not tried again until tomorrow.
constexpr int MostTriesPerDay = 2;
// Game minutes before a planned departure the player goes to the dock.
constexpr float DockLead = 30.0f;

std::vector<const Booking*> JobsOf(const Season& s) {
  std::vector<const Booking*> out;
  for (const auto& j : s.Jobs)
    if (j) out.push_back(j.get());
  return out;
}

// The job that keeps a day from closing, for the log: a run under way or a
// return still out.
std::int32_t OutstandingAtClose(const std::optional<Season>& s) {
  if (!s) return 0;
  if (const Booking* j = s->ActiveProduction()) return j->Id;
  if (const Booking* r = s->NextReturn()) return r->Id;
  return 0;
}
}  // namespace

bool Career::Did(bool ok, const char* what, std::int32_t id) {
  const std::optional<Season> s = p_.Saved();
  const std::string line = "day " + std::to_string(s ? s->Day : 0) + " " +
                           Season::ClockText(s ? static_cast<std::int32_t>(s->WorkMinutes) : 0) + ": " + what +
                           (id ? " #" + std::to_string(id) : std::string()) + (ok ? "" : " did not work");
  if (!ok) {
    ++tally_.failedMoves;
    ++failedToday_[std::string(what) + " " + std::to_string(id)];
    log_ += line + "\n";
  }
  if (onMove) onMove(line);
  return ok;
}

bool Career::GaveUp(const char* what, std::int32_t id) const {
  const auto it = failedToday_.find(std::string(what) + " " + std::to_string(id));
  return it != failedToday_.end() && it->second >= MostTriesPerDay;
}

bool Career::Start() {
  p_.Key(engine::Key::Return);  // "Spelen"
  p_.PlacedAt(Spawn());
  // A new season is saved at its first change: on the first morning that is
  // the neighbour's call.
  if (!p_.Saved()) Did(TakeOpeningCall(p_), "opening call");
  return p_.Saved().has_value();
}

bool Career::QuoteOpenRequests(const Season& s) {
  for (const Booking* j : JobsOf(s)) {
    const std::optional<std::int32_t> percent = policy::QuotePercent(s, *j);
    if (!percent || GaveUp("quote", j->Id) || GaveUp("revised quote", j->Id)) continue;
    return Did(SendQuote(p_, j->Id, *percent), j->QuoteDay == 0 ? "quote" : "revised quote", j->Id) &&
           ++tally_.quotes;
  }
  return false;
}

bool Career::BookAcceptedOffers(const Season& s) {
  for (const Booking* j : policy::OffersToBook(s)) {
    if (j->Headliner) {
      // Short of a piece on the festival day: buy it, on credit if need be
      // (a broken one is mended at the tool board in its own time).
      for (std::int32_t i = 0; i < 3; ++i)
        if (policy::FestivalShortOf(s, *j, i)) return BuyOnCredit(s, i);
    }
    if (s.Block(j).empty() && !GaveUp("booking", j->Id))
      return Did(BookOffer(p_, j->Id), "booking", j->Id) && ++tally_.bookings;
  }
  return false;
}

bool Career::HireCrew(const Season& s) {
  for (std::int32_t role : policy::HireOrder)
    if (policy::WantsToHire(s, role)) return Did(HireStaff(p_, role), "hire") && ++tally_.hires;
  return false;
}

bool Career::BuyOnCredit(const Season& s, std::int32_t kind) {
  const std::int32_t price = Season::Prices[static_cast<std::size_t>(kind)];
  if (s.FreeCash() < price) {
    // The bank lends in hundreds.
    const std::int32_t wanted = (price - s.FreeCash() + 99) / 100 * 100;
    if (s.CreditAvailable() < wanted) return false;
    return Did(Borrow(p_, wanted), "borrow for an article");
  }
  return Did(BuyArticle(p_, kind), "article") && ++tally_.purchases;
}

bool Career::RepairOrCare(const Season& s) {
  // A broken piece is mended while a crew hour and the cash allow it (the
  // tool board's move picks the piece, so one cash margin serves every
  // article); one clean or service a day in the quiet afternoon.
  const bool broken = std::any_of(s.Broken.begin(), s.Broken.end(), [](std::int32_t n) { return n > 0; });
  const bool repairable = broken && policy::CrewHourFree(s) && s.FreeCash() > 250;
  const bool quiet = !caredToday_ && policy::CareTime(s) && s.NextCare() > 0;
  if (s.ActiveProduction() != nullptr || !(repairable || quiet)) return false;
  if (!repairable) caredToday_ = true;
  return Did(CareForOne(p_), "the tool board");
}

bool Career::SecureTodaysKit(const Season& s) {
  for (const Booking* j : JobsOf(s)) {
    if (!policy::PlaysToday(s, *j)) continue;
    for (std::int32_t i = 0; i < 3; ++i)
      if (s.Free(i) < j->KitCount(i)) return BuyOnCredit(s, i);
  }
  return false;
}

bool Career::PrepareForFestival(const Season& s) {
  if (s.ActiveProduction() != nullptr) return false;
  if (policy::WantsCarWithTrailer(s))
    return Did(ChooseVehicle(p_, policy::CarWithTrailer), "car with trailer") && ++tally_.purchases;
  if (policy::WantsLorry(s)) {
    const std::int32_t wanted = policy::LorryShortfall(s);
    if (wanted > 0 && s.CreditAvailable() >= wanted) return Did(Borrow(p_, wanted), "borrow for the lorry");
    if (policy::CanPayLorry(s)) return Did(ChooseVehicle(p_, policy::Lorry), "lorry") && ++tally_.purchases;
  }
  for (std::int32_t i = 0; i < 3; ++i)
    if (policy::WantsFestivalStock(s, i)) return Did(BuyArticle(p_, i), "festival stock") && ++tally_.purchases;
  // Pay the bank back as soon as the cash allows, in the bank app's hundreds.
  const std::int32_t repay = std::min(s.Loan, policy::CashToSpare(s) / 100 * 100);
  if (s.Loan > 0 && (repay >= 100 || (repay > 0 && repay == s.Loan))) return Did(Repay(p_, repay), "repay");
  return false;
}

bool Career::Expand(const Season& s) {
  if (!policy::WantsExpansion(s)) return false;
  return Did(ExpandGarage(p_), "expansion") && ++tally_.expansions;
}

bool Career::ServeCounter(const Season& s) {
  // One visitor at the counter at a time: a return that is due comes first.
  const Booking* r = s.NextReturn();
  if (r != nullptr && policy::ReturnDue(s, *r)) return Did(ServeReturn(p_), "return", r->Id) && ++tally_.returns;
  for (const Booking* j : JobsOf(s)) {
    if (!j->IsPickup) continue;
    if (j->Stage == Stage::Booked) return Did(PackPickup(p_, j->Id), "pack pickup", j->Id);
    if (policy::PickupCustomerCame(s, *j)) return Did(HandOver(p_, j->Id), "handover", j->Id) && ++tally_.handovers;
  }
  return false;
}

bool Career::RunTodaysProduction(const Season& s) {
  const Booking* j = s.ActiveProduction();
  if (j == nullptr) return false;
  if (j->Stage == Stage::Booked) return Did(LoadProduction(p_, j->Id), "load", j->Id);
  // Packed early, the player does other work until shortly before the
  // planned departure, then waits at the dock: a hired chauffeur leaves on
  // time, with or without the player.
  if (policy::BeforeDeparture(s, *j, DockLead)) return false;
  // The trip's fuel is paid at the dock: short of it, the bank lends first.
  if (j->Stage == Stage::Packed && j->FuelCode == 0 && s.Cash < j->Travel() + 50) {
    const std::int32_t wanted = (j->Travel() + 50 - s.Cash + 99) / 100 * 100;
    if (s.CreditAvailable() >= wanted) return Did(Borrow(p_, wanted), "borrow for the fuel");
  }
  // Between two shows the next one waits for its evening.
  if (policy::WaitsForNextShow(s, *j)) return false;
  return Did(RunProduction(p_, j->Id), "production", j->Id) && ++tally_.productions;
}

bool Career::PlayDay() {
  std::optional<Season> s = p_.Saved();
  if (!s || s->Finished) return false;
  const std::int32_t day = s->Day;
  if (day == 1 && !s->OpeningCallMade) Did(TakeOpeningCall(p_), "opening call");
  caredToday_ = false;
  failedToday_.clear();
  // A move that failed is not repeated at once: the clock moves on first.
  int failuresBefore = tally_.failedMoves;
  for (int pass = 0; pass < MostPassesPerDay; ++pass) {
    s = p_.Saved();
    if (!s || s->Finished || s->Day != day) break;
    const bool acted = HireCrew(*s) || SecureTodaysKit(*s) || PrepareForFestival(*s) || Expand(*s) ||
                       QuoteOpenRequests(*s) || BookAcceptedOffers(*s) || ServeCounter(*s) ||
                       RunTodaysProduction(*s) || RepairOrCare(*s);
    const bool failed = tally_.failedMoves != failuresBefore;
    failuresBefore = tally_.failedMoves;
    if (acted && !failed) continue;
    if (!failed && SendInvoices(p_) > 0) {
      ++tally_.invoices;
      continue;
    }
    if (s->WorkMinutes >= static_cast<float>(Season::DayMinutes) - 0.5f) break;
    RunClock(p_, std::min(IdleStep, static_cast<float>(Season::DayMinutes) - s->WorkMinutes));
  }
  ++tally_.days;
  const std::optional<Season> end = p_.Saved();
  if (end && end->Day != day) return true;  // the day was closed on the way
  // The last day closes only once every return is in: what is still out is
  // served first.
  for (int tries = 0; tries < 3; ++tries) {
    if (CloseDay(p_)) return true;
    const std::optional<Season> now = p_.Saved();
    if (!now || now->Day != day || now->Finished) return now.has_value();
    if (!ServeCounter(*now) && !RunTodaysProduction(*now)) RunClock(p_, IdleStep);
  }
  return Did(false, "close the day", OutstandingAtClose(p_.Saved()));
}

bool Career::PlaySeason(std::int32_t lastDay, const std::function<void(const Season&)>& milestone) {
  if (!Start()) return false;
  for (;;) {
    const std::optional<Season> s = p_.Saved();
    if (!s) return false;
    if (s->Finished || s->Day > lastDay) break;
    if (!PlayDay()) return false;
    if (milestone) {
      const std::optional<Season> after = p_.Saved();
      if (after) milestone(*after);
    }
  }
  const std::optional<Season> end = p_.Saved();
  return end && (!end->Finished || OpenResult(p_));
}

}  // namespace lomberhal::career
