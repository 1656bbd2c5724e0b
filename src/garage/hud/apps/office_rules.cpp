// The office rules of the phone: lists and their order, pages, the one-line
// texts of a booking and the price steps.
#include "garage/hud/apps/office_rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "chars/bit_copy.h"
#include "garage/hud/garage_hud.h"

namespace lomberhal::office {

namespace {

// A stored value outside its enumeration reads as the nearest named one: a
// damaged slot shows a sound word and never indexes past a table.
template <class E>
std::size_t Bounded(E value, std::size_t count) {
  // With a count of 8, a stored 11 reads as 7 and a stored -2 as 0. The count must be at least 1,
  // or the upper bound would fall below the lower one.
  const auto v = static_cast<std::int64_t>(value);
  return static_cast<std::size_t>(std::clamp<std::int64_t>(v, 0, static_cast<std::int64_t>(count) - 1));
}

// Sums are made in 64 bits and narrowed only here, so an extreme stored value stops at the 32-bit
// limit instead of wrapping round.
std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void AppendClock(std::string& out, std::int64_t minute) { out += Season::ClockText(Clamp32(minute)); }
void AppendMoney(std::string& out, std::int64_t amount) { out += Season::Money(Clamp32(amount)); }

// The 8 is the number of stages that Status names. A new stage needs a higher count here, or it
// would be read as the last of the eight.
Stage BoundedStage(Stage st) { return static_cast<Stage>(Bounded(st, 8)); }

// Opening pickups and specialty requests lead among threads of one day.
bool Leading(const Booking& j) { return j.OpeningPickup || j.Specialty > 0; }

// Later days come first, but within one day the lower id leads. The id also settles ties, which
// std::sort would otherwise leave in no fixed order.
void SortNewestFirst(std::vector<Booking*>& list, bool leadersFirst) {
  std::sort(list.begin(), list.end(), [leadersFirst](const Booking* a, const Booking* b) {
    if (a->Created != b->Created) return a->Created > b->Created;
    if (leadersFirst && Leading(*a) != Leading(*b)) return Leading(*a);
    return a->Id < b->Id;
  });
}

// Indexed by the number behind CollectionVehicle, so the order here must follow that enumeration.
constexpr std::array<std::string_view, 3> vehicleNames{"Auto", "Aanhanger", "Bestelbus"};

}  // namespace

// The longest 64-bit number, with its sign, takes 20 characters, so 24 always suffice and the
// result of to_chars needs no error check.
void AppendNumber(std::string& out, std::int64_t n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

// ---- Lists ---------------------------------------------------------------------------

bool InThread(const Booking& j, std::int32_t day) {
  // A booking made today shows whatever its stage, even when already missed.
  if (j.Created == day) return true;
  const Stage st = BoundedStage(j.Stage);
  // Older bookings stay while their work day is today or ahead. Once it has passed, only kit that
  // is still away or under inspection keeps the thread, or a booking that is billable.
  if (j.WorkDay() >= day && st != Stage::Missed) return true;
  if (j.WorkDay() < day && (st == Stage::Away || st == Stage::Inspection)) return true;
  return j.Billable();
}

// Fills the caller's vector and so reuses its memory. The pointers are borrowed from the season
// and are good only while it keeps those bookings.
void InboxList(const Season& s, App app, bool pickupRequests, std::vector<Booking*>& out) {
  out.clear();
  if (app == App::Requests) {
    // Requests keep the order of the board; only mail and calls are sorted.
    for (Booking* j : s.Board())
      if (j->IsPickup == pickupRequests) out.push_back(j);
    return;
  }
  // Past this point every app other than Mail is treated as the calls list.
  const bool mail = app == App::Mail;
  for (const auto& j : s.Jobs)
    if (j && j->ByMail() == mail && InThread(*j, s.Day)) out.push_back(j.get());
  SortNewestFirst(out, true);
}

// Gives 4 rows on the wide phone and 5 on the narrow one, with one less for requests to make room
// for their tabs.
int RowsPerPage(bool requests, bool wide) { return 4 + (wide ? 0 : 1) - (requests ? 1 : 0); }

// Rounds up: 9 bookings at 4 a page give (9 + 3) / 4 = 3 pages, and an empty list gives 0.
int PageCount(std::size_t count, int perPage) {
  if (perPage <= 0) return 0;
  return static_cast<int>((count + static_cast<std::size_t>(perPage) - 1) / static_cast<std::size_t>(perPage));
}

// With no pages at all the answer is 0; the max keeps the upper bound from dropping to -1, which
// std::clamp does not allow.
int ClampPage(int page, int pages) { return std::clamp(page, 0, std::max(pages - 1, 0)); }

bool InSection(const Booking& j, App section) {
  const Stage st = BoundedStage(j.Stage);
  switch (section) {
    case App::Quotes:
      // A quote day keeps the booking listed here after it has left the offer stage, so one
      // booking can appear in several sections.
      return st == Stage::Offer || j.QuoteDay > 0;
    case App::Planner:
      // An offer counts for planning only once approved, while a planned day keeps the booking
      // listed in later stages.
      return (st == Stage::Offer && j.Approved()) || st == Stage::Booked || st == Stage::Packed ||
             j.PlannedDay > 0;
    case App::Invoices:
      return j.Billable();
    default:
      return false;
  }
}

// A section that InSection does not know gives an empty list. Here opening pickups and specialties
// get no precedence within a day.
void DocumentJobs(const Season& s, App section, std::vector<Booking*>& out) {
  out.clear();
  for (const auto& j : s.Jobs)
    if (j && InSection(*j, section)) out.push_back(j.get());
  SortNewestFirst(out, false);
}

// ---- Stored values shown as names ------------------------------------------------------

Stage KnownStage(Stage st) { return BoundedStage(st); }

std::string_view VehicleName(CollectionVehicle v) { return vehicleNames[Bounded(v, vehicleNames.size())]; }

std::string_view SpecialtyName(std::int32_t specialty) {
  // Specialties are numbered from 1, and 0 means none: 1 gives names[0], and a number past the
  // table gives the last name. The test comes before the subtraction, which on zero would wrap to
  // a huge index.
  if (specialty < 1) return {};
  const auto& names = Season::SpecialtyNames;
  return names[std::min<std::size_t>(static_cast<std::size_t>(specialty) - 1, names.size() - 1)];
}

// ---- Texts -----------------------------------------------------------------------------

void Status(const Booking& j, std::string& out) {
  switch (BoundedStage(j.Stage)) {
    case Stage::Offer:
      // The first match wins: approval hides an earlier request to revise, and only an offer
      // without either is told apart by its quote day.
      out += j.Approved()                   ? "Akkoord"
             : j.Reply == QuoteReply::Revise ? "Prijs herzien"
             : j.QuoteDay <= 0               ? "Aanvraag"
                                             : "Wacht op reactie";
      return;
    case Stage::Booked:
      out += "Ingeboekt";
      return;
    case Stage::Packed:
      out += "Klaargezet";
      return;
    case Stage::Away:
      out += j.Production != ProductionStep::None ? "Productie loopt" : "Verhuurd";
      return;
    case Stage::Returned:
      // Settled is tested first, so a booking paid without an invoice does not ask for one.
      out += j.Settled() ? "Voldaan" : j.InvoiceSentDay <= 0 ? "Te factureren" : "Openstaande factuur";
      return;
    case Stage::Inspection:
      out += "Retourcontrole";
      return;
    case Stage::Scheduled:
      out += "Gepland \u00b7 dag ";
      AppendNumber(out, j.WorkDay());
      return;
    case Stage::Missed:
      out += "Vervallen";
      return;
  }
}

void Kit(const Booking& j, std::string& out) {
  bool first = true;
  // Articles with no pieces are skipped, and the separator depends on what was written before, not
  // on the index: counts 2, 0, 1 give two parts with one separator.
  for (std::int32_t i = 0; i < 3; ++i) {
    const std::int32_t n = j.KitCount(i);
    if (n <= 0) continue;
    if (!first) out += "   \u00b7   ";
    first = false;
    AppendNumber(out, n);
    out += " \u00d7 ";
    out += Season::Short[static_cast<std::size_t>(i)];
  }
}

void ReplyText(const Booking& job, std::string& out) {
  if (job.Reply == QuoteReply::Revise) {
    out += "De klant vraagt of het binnen ";
    AppendMoney(out, job.CustomerBudget());
    out += " kan.";
  } else if (job.Reply == QuoteReply::Waiting) {
    out += job.ByMail() ? "Offerte verstuurd. De klant reageert in deze mailwisseling."
                        : "Prijs doorgegeven. De klant belt zo terug.";
  } else if (job.Approved()) {
    out += "Klant: akkoord met ";
    AppendMoney(out, job.Fee);
    out += ". Laten we een tijd afspreken.";
  } else {
    // Reached when the client neither asks, waits nor has agreed, so the price is still the
    // player's to set.
    out += "Controleer de regels en bepaal je prijs.";
  }
}

void InvoiceStatus(const Booking& job, std::string& out) {
  const bool sent = job.InvoiceSentDay > 0;
  // Sent and settled are separate facts, so there are four cases. A settled booking without a sent
  // invoice shows nothing owing, and an invoice with an invoice day but no sent day is a draft.
  if (sent && job.Settled()) {
    out += "Verstuurd op dag ";
    AppendNumber(out, job.InvoiceSentDay);
    if (job.PaidDay > 0) {
      out += " \u00b7 betaald op dag ";
      AppendNumber(out, job.PaidDay);
    } else {
      out += " \u00b7 voldaan";
    }
  } else if (job.Settled()) {
    out += "Huur voldaan \u00b7 openstaand \u20ac 0";
  } else if (!sent) {
    out += job.InvoiceDay > 0 ? "Concept" : "Te factureren";
    if (job.OnAccount()) out += " \u00b7 betaaltermijn 2 speldagen";
  } else {
    out += "Verstuurd dag ";
    AppendNumber(out, job.InvoiceSentDay);
    if (job.PaymentDueDay > 0) {
      out += " \u00b7 betaaldatum dag ";
      AppendNumber(out, job.PaymentDueDay);
    } else {
      out += " \u00b7 betaling bij retour";
    }
  }
}

void ScheduleSummary(const Season& s, const Booking& job, std::int32_t minute, std::string& out) {
  // The return day counts from today: on day 4 with 2 nights it is day 6. The addition is done in
  // 64 bits so that large stored values cannot overflow.
  if (job.IsPickup) {
    out += "Afhalen ";
    AppendClock(out, minute);
    out += " \u00b7 retour dag ";
    AppendNumber(out, std::int64_t{s.Day} + job.Nights);
    out += " om ";
    AppendClock(out, job.ReturnMinute());
    return;
  }
  // A departure at minute 600 with 45 minutes of driving and 60 of setting up arrives at 645 and
  // is ready at 705.
  const std::int64_t arrival = std::int64_t{minute} + job.DriveMinutes();
  const std::int64_t ready = arrival + job.SetupMinutes();
  // The opening pickup's customer brings the kit back that day: a departure
  // that needs it on site before she is here cannot be played.
  for (const auto& o : s.Jobs) {
    if (!o || !o->OpeningPickup) continue;
    const Stage st = BoundedStage(o->Stage);
    if (st != Stage::Booked && st != Stage::Packed && st != Stage::Away) continue;
    // The stored due day goes before the one worked out from work day and nights, which serves
    // while no due day is set.
    const std::int64_t back = o->Due > 0 ? o->Due : std::int64_t{o->WorkDay()} + o->Nights;
    if (back != job.WorkDay()) continue;
    const std::int32_t r = o->ReturnMinute();
    // Both ends count. With departure 600 and ready 705, a return at 660 gives the warning in
    // place of the summary; one at 590 or 720 does not.
    if (r >= minute && ready >= r) {
      out += "Fenne komt om ";
      AppendClock(out, r);
      out += ". Kies een later vertrek of bel haar via het viltje.";
      return;
    }
    // The first opening pickup that comes back on this day settles the matter; those in other
    // stages or on other days were passed over above.
    break;
  }
  out += "Dag ";
  AppendNumber(out, job.WorkDay());
  out += " \u00b7 aankomst ";
  AppendClock(out, arrival);
  out += " \u00b7 speelklaar ";
  AppendClock(out, ready);
}

// ---- Steps ---------------------------------------------------------------------------

// The season takes a step only when the new percentage stays within its
// range: a stored odd percentage (a damaged slot) offers no step it refuses.
namespace {
// Both ends are allowed: a step from 20 to 25 is offered, one from 25 to 30 is not, nor one from
// -18 to -23.
bool PriceInRange(std::int64_t percent) { return percent >= -20 && percent <= 25; }
}  // namespace

// Widened before the step is applied, so a stored value at the 32-bit limit cannot overflow.
bool CanLowerPrice(const Booking& job) { return PriceInRange(std::int64_t{job.PricePercent} - 5); }
bool CanRaisePrice(const Booking& job) { return PriceInRange(std::int64_t{job.PricePercent} + 5); }

// ---- Caching ---------------------------------------------------------------------------

namespace {
// Each value goes in as eight bytes, lowest first, and the result depends on the order of the
// calls.
struct Mixer {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  void Add(std::int64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  }
  void Add(const std::vector<std::int32_t>& list) {
    // The length goes in first, so that two lists in a row cannot trade elements and give the same
    // bytes: 1 then 2, 3 differs from 1, 2 then 3.
    Add(static_cast<std::int64_t>(list.size()));
    for (const std::int32_t v : list) Add(v);
  }
};

// The whole minutes of a stored clock; a damaged one (not finite, or far out
// of range) counts by its bits, so that it never overflows the conversion.
std::int64_t Whole(float minutes) {
  // The fraction is dropped, so 12.2 and 12.9 count the same and the cached texts are not remade
  // within a minute.
  if (std::isfinite(minutes) && std::fabs(minutes) < 1e9f) return static_cast<std::int64_t>(minutes);
  // The bits fit in 32, so adding 2 to the power 40 keeps these results far above the 1e9 limit of
  // ordinary minutes and the two kinds never coincide.
  return std::int64_t{chars::BitCopy<std::int32_t>(minutes)} + (std::int64_t{1} << 40);
}
}  // namespace

// OfficeKey mixes this with the save count to decide whether cached lists and texts are remade. A
// field that changes without a save and shows in them must be added here, or the old text stays on
// screen. The braces refuse a narrowing conversion, which is why the clocks pass through Whole.
std::uint64_t Fingerprint(const Season& s) {
  Mixer m;
  for (const std::int64_t v :
       {std::int64_t{s.Day}, Whole(s.WorkMinutes), std::int64_t{s.ClockPaused},
        std::int64_t{s.Finished}, std::int64_t{s.Cash}, std::int64_t{s.Loan}, std::int64_t{s.Crew},
        std::int64_t{s.Employees}, std::int64_t{s.Vans}, std::int64_t{s.FleetMask}, std::int64_t{s.SelectedVehicle},
        std::int64_t{s.LicenseDay}, std::int64_t{s.SoftwareOwned}, std::int64_t{s.HasWarehouse},
        std::int64_t{s.SpecialtyStock}, std::int64_t{s.HandItem}, std::int64_t{s.CarriedItemPlusOne},
        std::int64_t{static_cast<std::int32_t>(s.HandTask)}})
    m.Add(v);
  m.Add(s.Stock);
  m.Add(s.Broken);
  m.Add(static_cast<std::int64_t>(s.Jobs.size()));
  for (const auto& j : s.Jobs) {
    // An empty entry adds nothing of its own but was counted in the size above.
    if (!j) continue;
    for (const std::int64_t v :
         {std::int64_t{j->Id}, std::int64_t{static_cast<std::int32_t>(j->Stage)},
          std::int64_t{static_cast<std::int32_t>(j->Reply)}, std::int64_t{static_cast<std::int32_t>(j->Production)},
          std::int64_t{j->Operations}, std::int64_t{j->QuoteDay}, std::int64_t{j->PlannedDay},
          std::int64_t{j->PlannedMinute}, std::int64_t{j->PickupMinute}, std::int64_t{j->DeadlineMinute},
          std::int64_t{j->PricePercent}, std::int64_t{j->Fee}, std::int64_t{j->InvoiceDay},
          std::int64_t{j->InvoiceSentDay}, std::int64_t{j->Paid}, std::int64_t{j->ServiceDay},
          std::int64_t{j->Due}, std::int64_t{j->InspectedCount}, Whole(j->CrewMinutes)})
      m.Add(v);
    m.Add(j->Kit);
    m.Add(j->Loaded);
  }
  return m.h;
}

}  // namespace lomberhal::office
