// The player's to-do list, derived afresh from the bookings on every call and
// sorted by urgency; the pinned booking's rows move up right after the urgent ones.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/season.h"

namespace lomberhal {

namespace {

// Money text of a difference that a damaged record could push past 32 bits.
std::string MoneyOf(std::int64_t v) {
  return Season::Money(static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

// The same difference as Booking::InvoiceAmount, but as text. Fee is widened before the
// subtraction: Fee 500 with FuelCode 120 gives 380, and extreme values reach MoneyOf without
// wrapping.
std::string StillToPay(const Booking& j) { return MoneyOf(static_cast<std::int64_t>(j.Fee) - j.FuelCode); }

// Loaded is a stored list of any length. Missing entries add nothing and entries past the third
// are ignored, so the sum covers the same three items as KitCases.
std::int64_t LoadedCases(const Booking& j) {
  std::int64_t n = 0;
  for (std::size_t i = 0; i < 3 && i < j.Loaded.size(); ++i) n += j.Loaded[i];
  return n;
}

std::int64_t KitCases(const Booking& j) {
  std::int64_t n = 0;
  for (std::int32_t i = 0; i < 3; ++i) n += j.KitCount(i);
  return n;
}

// Compares item by item, not by total: 2, 1, 0 loaded against a kit of 1, 2, 0 has the right sum
// but is not complete. Too many of an item fails as well, and an empty kit with nothing loaded
// passes.
bool AllLoaded(const Booking& j) {
  for (std::int32_t i = 0; i < 3; ++i) {
    const std::int32_t loaded = static_cast<std::size_t>(i) < j.Loaded.size() ? j.Loaded[i] : 0;
    if (loaded != j.KitCount(i)) return false;
  }
  return true;
}

std::string PackTitle(const Booking& j) {
  if (j.Stage == Stage::Booked) {
    if (AllLoaded(j)) return "Verzegel de cases";
    return j.IsPickup ? "Zet de afhaling klaar" : "Laad de cases";
  }
  if (j.Stage == Stage::Packed) return j.IsPickup ? "Geef de bestelling mee" : "Vertrek vanaf het laadvlak";
  // Booked and Packed have returned above, so within Agenda only the active production gets this
  // far. The default takes all remaining steps, unloading among them.
  switch (j.Production) {
    case ProductionStep::Outbound:
      return "Rijd naar " + j.Place;
    case ProductionStep::Inbound:
      return "Rijd naar " + std::string("de garage");
    case ProductionStep::Setup:
      return "Bouw het podium op";
    case ProductionStep::Show:
      return "Draai de show";
    case ProductionStep::Strike:
      return "Breek de show af";
    default:
      return "Los de cases en berg ze op";
  }
}

// Comes to the same as Booking::OnAccount and Booking::Billable together on an unpaid booking, so
// a change to either rule belongs here too. A private pickup never has an open invoice; a
// production that is out or in inspection has one only when no production step is running.
bool InvoiceOpen(const Booking& j) {
  if (j.ReferenceFee <= 0 || j.Paid) return false;
  const bool outOrBack = j.Stage == Stage::Inspection || j.Stage == Stage::Away;
  if (j.IsPickup) return j.IsBusiness && (j.Stage == Stage::Returned || outOrBack);
  return j.Stage == Stage::Returned || (outOrBack && j.Production == ProductionStep::None);
}

}  // namespace

// Walks the bookings once and lets each numbered block add its own rows, so one booking can appear
// several times, for instance with a fuel row and a packing row. The entries point at bookings
// owned by Jobs and are only valid while those exist.
std::vector<AgendaEntry> Season::Agenda() const {
  std::vector<AgendaEntry> rows;
  const Booking* active = ActiveProduction();
  for (const auto& owned : Jobs) {
    Booking* job = owned.get();
    if (job == nullptr || job->Stage == Stage::Missed) continue;
    const Booking& j = *job;
    auto add = [&](AgendaAction action, std::string title, std::string detail, std::int32_t priority,
                   std::int32_t day, std::int32_t minute) {
      rows.push_back(AgendaEntry{job, action, std::move(title), std::move(detail), priority, day, minute});
    };

    // 1. A pickup on its way back or at the counter.
    if (j.IsPickup && (j.Stage == Stage::Inspection || j.Stage == Stage::Away)) {
      const std::int32_t r = ReturnAppointment(job);
      bool ready = Day >= j.Due;
      // A pickup already in inspection is ready from its due day on; one still away must also have
      // reached its return minute. Due today at minute 180, the row has priority 7 at minute 179
      // and priority 1 at 180.
      if (j.Stage == Stage::Away) ready = ready && static_cast<double>(WorkMinutes) >= r;
      add(AgendaAction::Return, ready ? "Neem de retour aan bij de balie" : "Retour aan de afhaalbalie",
          j.Client + " · " + ClockText(r) + " · borg " + Money(j.DepositReceived), ready ? 1 : 7, j.Due, r);
    }

    // 2. Packing, departing and the run itself; or a departure on a later day.
    if (j.Stage == Stage::Booked || j.Stage == Stage::Packed || job == active) {
      // The fuel row comes in addition to the packing row and sorts above it, priority 0 against
      // 2. With a trip of 98 and a balance of 60 it shows a shortage of 38.
      if (NeedsFuelCode(job))
        add(AgendaAction::Fuel, "Bel voor een tankcode",
            "Rit " + Money(j.Travel()) + " · saldo " + Money(Cash) + " · tekort " +
                MoneyOf(static_cast<std::int64_t>(j.Travel()) - Cash),
            0, Day, 0);
      const std::string detail = j.Stage == Stage::Away
                                     ? j.Place
                                     : std::to_string(LoadedCases(j)) + "/" + std::to_string(KitCases(j)) +
                                           " geladen · " + ClockText(j.PlannedMinute);
      add(AgendaAction::Pack, PackTitle(j), detail, 2, Day, j.PlannedMinute);
    } else if (j.Stage == Stage::Scheduled) {
      add(AgendaAction::Scheduled, "Vertrek naar " + j.Place,
          ClockText(j.PlannedMinute) + " · rit " + Money(j.Travel()), 7, j.WorkDay(), j.PlannedMinute);
    }

    // 3. The invoice of a job on account.
    if (InvoiceOpen(j)) {
      // A sent invoice only waits, so it ranks low and sorts by the day payment is due. One not
      // yet made or sent is work for today, hence priority 3 and the current day.
      if (j.InvoiceSentDay > 0)
        add(AgendaAction::Payment, "Wacht op betaling", StillToPay(j) + " · " + j.Client, 8, j.PaymentDueDay,
            0);
      else
        add(AgendaAction::Invoice, j.InvoiceDay > 0 ? "Verstuur de factuur" : "Maak de factuur",
            j.Client + " · " + StillToPay(j), 3, Day, 0);
    }

    // 4. A request still to be answered, quoted or planned.
    if (j.Stage == Stage::Offer && j.WorkDay() >= Day) {
      // An InterruptedQuote of 0 means none, so a booking whose Id is 0 must not match it. The
      // branches below run from most to least specific and the first match wins: a booking gets at
      // most one row from this block.
      const bool interrupted = InterruptedQuote != 0 && j.Id == InterruptedQuote;
      if (j.Approved()) {
        add(AgendaAction::Plan, "Spreek een tijd af", j.Client + " heeft je prijs goedgekeurd", 4, Day, 0);
      } else if (j.Reply == QuoteReply::Waiting) {
        add(AgendaAction::Reply, "Wacht op de klant", j.Client + " bekijkt je offerte", 8, Day,
            j.ReplyMinute);
      } else if (j.OpeningPickup) {
        add(AgendaAction::Recall, "Bel Fenne terug", "Eén LED-spot voor de buurtborrel", 6, Day, 0);
      } else if (!interrupted && !j.FirstConcert() && !j.ConcertEncore && j.Reply != QuoteReply::Revise) {
        add(AgendaAction::Request, "Bekijk de aanvraag", j.Client, 11, j.WorkDay(), 0);
      } else {
        // Reached only by a revision, an interrupted quote, an encore or the first concert. The
        // first three are tested here in that order, which leaves the last title to the first
        // concert.
        const char* title = j.Reply == QuoteReply::Revise ? "Herzie de prijs"
                            : interrupted                 ? "Ga verder met je offerte"
                            : j.ConcertEncore             ? "Offreer de toespraak"
                                                          : "Maak je eerste offerte";
        add(AgendaAction::Quote, title, j.Client, 5, Day, 0);
      }
    }

    // 5. The first concert's payment came in today.
    if (j.FirstConcert() && j.Paid && j.PaidDay == Day)
      add(AgendaAction::Receipt, "Je eerste concert is betaald",
          j.Client + " · " + StillToPay(j) + " ontvangen", 7, Day, 0);
  }

  // Urgent rows keep their place; the pinned booking's other rows come next.
  auto rank = [this](const AgendaEntry& e) -> std::int64_t {
    // Priorities from 3 up move one place down to keep rank 3 free for the pinned booking: an
    // unpinned invoice of priority 3 gets rank 4. All the pinned booking's less urgent rows share
    // rank 3, so among themselves they sort by day and minute, not by priority.
    if (e.Priority < 3) return e.Priority;
    if (PinnedJob != 0 && e.Job->Id == PinnedJob) return 3;
    return static_cast<std::int64_t>(e.Priority) + 1;
  };
  // Rows of one booking with equal rank, day and minute compare as equal. The stable sort then
  // leaves them in the order in which the blocks above added them.
  std::stable_sort(rows.begin(), rows.end(), [&](const AgendaEntry& a, const AgendaEntry& b) {
    const std::int64_t ra = rank(a), rb = rank(b);
    if (ra != rb) return ra < rb;
    if (a.Day != b.Day) return a.Day < b.Day;
    if (a.Minute != b.Minute) return a.Minute < b.Minute;
    return a.Job->Id < b.Job->Id;
  });
  return rows;
}

}  // namespace lomberhal
