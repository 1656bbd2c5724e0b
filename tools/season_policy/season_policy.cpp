// The rules of the season policy; season_policy.h says what each decides.
#include "season_policy.h"

#include <algorithm>

namespace lomberhal::policy {

namespace {
// The season's queries take the booking as the season holds it.
const Booking* Held(const Season& s, const Booking& j) { return s.Find(j.Id); }
}  // namespace

// The booking's Id picks the step, so the same booking yields the same percent on every call. A
// business pickup with Id 7 gets 5 + 1 * 5 = 10.
std::int32_t AcceptedPercent(const Booking& j) {
  const std::int32_t base = (j.IsPickup && !j.IsBusiness) ? 0 : 5;
  return base + (j.Id % 3) * 5;
}

// QuoteDay 0 marks a request not quoted yet. Each Revise reply takes 5 off the last PricePercent,
// so 10 becomes 5, then 0.
std::optional<std::int32_t> QuotePercent(const Season& s, const Booking& j) {
  if (j.Stage != Stage::Offer || !s.CanOffer(Held(s, j))) return std::nullopt;
  if (j.QuoteDay == 0) return AcceptedPercent(j);
  if (j.Reply == QuoteReply::Revise) return j.PricePercent - 5;
  return std::nullopt;
}

// Returned is tested besides the reservation so that a festival already played still counts. Empty
// entries in Jobs are skipped.
bool FestivalTaken(const Season& s) {
  return std::any_of(s.Jobs.begin(), s.Jobs.end(), [](const auto& j) {
    return j && j->Headliner && (Season::HoldsReservation(j.get()) || j->Stage == Stage::Returned);
  });
}

// The pointers refer to bookings owned by the season, so they are good only while those stay in
// Jobs.
std::vector<const Booking*> OffersToBook(const Season& s) {
  std::vector<const Booking*> offers;
  for (const auto& j : s.Jobs)
    if (j && j->Stage == Stage::Offer && j->QuoteDay > 0 && j->Reply == QuoteReply::Accepted) offers.push_back(j.get());
  // Stable, so offers with equal fees keep their order in Jobs.
  std::stable_sort(offers.begin(), offers.end(), [](const Booking* a, const Booking* b) {
    if (a->Headliner != b->Headliner) return a->Headliner;
    return a->Fee > b->Fee;
  });
  const bool festivalTaken = FestivalTaken(s);
  // The work day counts as the first night: day 9 with 3 nights ends on day 11 and waits, with 2
  // nights it ends on day 10 and stays.
  std::erase_if(offers, [&](const Booking* j) {
    const std::int32_t lastDay = j->WorkDay() + j->Nights - 1;
    return !j->Headliner && !j->IsPickup && !festivalTaken && s.Day >= 7 && lastDay >= 11;
  });
  return offers;
}

// Matches the start of the text Block returns, so a change of its wording there makes this false.
// The space after the item keeps a longer name with the same beginning from matching.
bool FestivalShortOf(const Season& s, const Booking& festival, std::int32_t item) {
  return s.Block(Held(s, festival)).rfind("Onvoldoende " + Season::Items[static_cast<std::size_t>(item)] + " ", 0) == 0;
}

bool PlaysToday(const Season& s, const Booking& j) { return j.Stage == Stage::Scheduled && j.WorkDay() == s.Day; }

bool WantsToHire(const Season& s, std::int32_t role) {
  return s.StaffUnlocked() && !(s.Employees & (1 << role)) &&
         s.FreeCash() > 1200 + 3 * Season::Salary[static_cast<std::size_t>(role)];
}

bool CrewHourFree(const Season& s) { return s.Crew + 1 < s.CrewLimit; }

bool WantsCarWithTrailer(const Season& s) {
  return !(s.FleetMask & (1 << CarWithTrailer)) && s.FreeCash() > Season::VehiclePrice[CarWithTrailer] + CashKept;
}

bool WantsLorry(const Season& s) { return s.Day >= LorryFromDay && !(s.FleetMask & (1 << Lorry)); }

// CashKept is included here but not in CanPayLorry: with 100 more than the price in hand, the
// shortfall is still 200 although the lorry can be paid.
std::int32_t LorryShortfall(const Season& s) { return Season::VehiclePrice[Lorry] + CashKept - s.FreeCash(); }

bool CanPayLorry(const Season& s) { return s.FreeCash() >= Season::VehiclePrice[Lorry]; }

bool WantsFestivalStock(const Season& s, std::int32_t item) {
  const auto i = static_cast<std::size_t>(item);
  return s.Day >= FestivalStockFromDay && s.Stock[i] < FestivalKit[i] && s.FreeCash() > Season::Prices[i] + 400;
}

std::int32_t CashToSpare(const Season& s) { return s.FreeCash() - CashKept; }

// The loan is subtracted so that borrowed money cannot trigger the purchase, in 64 bits so that
// the subtraction cannot overflow.
bool WantsExpansion(const Season& s) {
  return !s.HasWarehouse && s.ActiveProduction() == nullptr &&
         std::int64_t{s.FreeCash()} - s.Loan >= Season::WarehousePrice + 900;
}

bool CareTime(const Season& s) {
  return s.WorkMinutes > 320 && s.WorkMinutes < 500 && s.ActiveProduction() == nullptr;
}

// A running inspection stays due whatever the clock says.
bool ReturnDue(const Season& s, const Booking& r) {
  return r.Stage == Stage::Inspection || s.WorkMinutes >= s.ReturnAppointment(Held(s, r));
}

bool PickupCustomerCame(const Season& s, const Booking& j) {
  return j.IsPickup && j.Stage == Stage::Packed && s.WorkMinutes >= j.PickupMinute;
}

// With PlannedMinute 480 and a lead of 30, this holds until just before minute 450.
bool BeforeDeparture(const Season& s, const Booking& j, float lead) {
  return j.Stage == Stage::Packed && j.PlannedDay == s.Day && s.WorkMinutes + lead < j.PlannedMinute;
}

bool WaitsForNextShow(const Season& s, const Booking& j) {
  return j.Production == ProductionStep::Show && s.BetweenShows(Held(s, j));
}

}  // namespace lomberhal::policy
