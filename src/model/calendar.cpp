// Appointments and the calendar: the quarter-hour slots of departures and
// counter pickups, confirming and re-planning them, the check against double
// booking of crew and equipment, and the production that opens on its day.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "model/season.h"
#include "model/wide_math.h"

namespace lomberhal {

namespace {

// A clock value as whole minutes (toward zero); a stored NaN or a wild value
// must not make the conversion undefined.
std::int64_t Whole(float minutes) {
  if (std::isnan(minutes)) return 0;
  return static_cast<std::int64_t>(std::clamp(minutes, -1.0e9f, 1.0e9f));
}

// A count of quarter hours as a clock minute; a wild count stays a multiple of 15.
std::int32_t Quarters(std::int64_t count) {
  constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max() / 15;
  return static_cast<std::int32_t>(std::clamp(count, -most, most) * 15);
}

std::int32_t Deadline(const Booking& j) {
  return j.DeadlineMinute > 0 ? j.DeadlineMinute : Season::DayMinutes;
}

// A counter pickup takes 45 minutes and must be over by 17:45.
bool PickupFits(std::int64_t minute) { return minute + 45 < Season::DayMinutes; }

}  // namespace

std::int32_t Season::FirstSlotForOffer(const Booking* job) const {
  if (job != nullptr && Day < job->WorkDay()) return 60;  // a later day opens at 09:00
  // The customer needs his travel time before he can be at the counter.
  const float lead = job != nullptr && job->IsPickup ? static_cast<float>(job->LeadMinutes) : 0.0f;
  return Quarters(Whole(std::ceil((WorkMinutes + lead) / 15.0f)));
}

std::int32_t Season::FirstSlot(const Booking* job) const {
  if (job != nullptr && Day < job->WorkDay()) return FirstSlotForOffer(job);
  // A booked pickup cannot be moved before the time the customer was given.
  std::int64_t m = Whole(std::ceil(WorkMinutes));
  m = std::max<std::int64_t>(m, job != nullptr && job->IsPickup ? job->PickupMinute : 0);
  return Quarters((m + 14) / 15);
}

bool Season::ConfirmAppointment(Booking* job, std::int32_t minute, bool paper) {
  if (!Career) return false;
  if (!paper && (!SoftwareOwned || LicenseDay != Day)) return false;  // the planner is paid software
  if (!Owns(job) || ClockPaused || job->Stage != Stage::Offer || job->QuoteDay < 1) return false;
  if (job->Reply != QuoteReply::None && job->Reply != QuoteReply::Accepted) return false;
  if (job->ReferenceFee >= 1 && minute > job->LastSlot()) return false;
  if (minute % 15 != 0 || minute < FirstSlotForOffer(job)) return false;
  if (minute >= Deadline(*job)) return false;
  if (job->IsPickup && !PickupFits(minute)) return false;
  if (!Transition(job, false)) return false;
  SetAppointment(job, minute);
  Log(std::string(paper ? "Op het bierviltje: " : "In de planning: ") + job->Title + " op dag " +
      std::to_string(job->WorkDay()) + " om " + ClockText(minute) + ".");
  AutomateDocuments();
  return true;
}

bool Season::BookOnCoaster(Booking* job, std::int32_t minute) {
  return ConfirmAppointment(job, minute, true);
}

void Season::SetAppointment(Booking* job, std::int32_t minute) {
  if (!Owns(job)) return;
  job->PlannedDay = std::max(Day, job->WorkDay());
  job->PlannedMinute = minute;
  if (job->IsPickup) {
    // After this moment the customer no longer comes and the pickup is missed.
    job->PickupMinute = minute;
    job->DeadlineMinute =
        Clamp32(std::min<std::int64_t>(DayMinutes, std::int64_t{minute} + (job->IsBusiness ? 210 : 180)));
  }
}

bool Season::CanPlan(const Booking* job, std::int32_t minute) const {
  if (Finished || !SoftwareOwned || LicenseDay != Day || !Owns(job)) return false;
  if (job->Stage != Stage::Booked && job->Stage != Stage::Packed && job->Stage != Stage::Scheduled)
    return false;
  if (minute % 15 != 0 || minute < FirstSlot(job)) return false;
  if (job->ReferenceFee != 0 && minute > job->LastSlot()) return false;
  if (minute >= Deadline(*job)) return false;
  if (job->IsPickup) {
    if (!PickupFits(minute)) return false;
    // A customer already on his way cannot be given another time.
    const double cutoff = static_cast<double>(std::int64_t{job->PickupMinute} - 21);
    if (minute != job->PickupMinute && !(static_cast<double>(WorkMinutes) < cutoff)) return false;
  }
  return job->PlannedDay != job->WorkDay() || minute != job->PlannedMinute;
}

bool Season::Plan(Booking* job, std::int32_t minute) {
  if (!CanPlan(job, minute)) return false;
  SetAppointment(job, minute);
  Log(job->Title + " ingepland om " + ClockText(minute) + ".");
  return true;
}

bool Season::HoldsReservation(const Booking* j) {
  if (j == nullptr) return false;
  switch (j->Stage) {
    case Stage::Booked:
    case Stage::Packed:
    case Stage::Away:
    case Stage::Inspection:
    case Stage::Scheduled:
      return true;
    default:
      return false;
  }
}

std::int32_t Season::ReservedThrough(const Booking* j) const {
  if (j == nullptr) return Day;
  std::int64_t last = 0;
  if (j->IsPickup || !Career || (j->Stage == Stage::Away && j->Production == ProductionStep::None)) {
    // Pickups and desk deliveries hold their pieces until they are back.
    last = std::max<std::int64_t>(j->Due, std::int64_t{j->WorkDay()} + j->Nights);
  } else {
    last = std::int64_t{j->WorkDay()} + j->Nights - 1;  // the last show day
  }
  return Clamp32(std::max<std::int64_t>(last, Day));
}

std::string Season::CalendarConflict(const Booking* job) const {
  if (!Owns(job)) return "Kies een aanvraag.";
  const std::int64_t start = job->WorkDay();
  const std::int64_t end = start + job->Nights - (job->IsPickup ? 0 : 1);  // a pickup's return day counts

  struct Other {
    const Booking* job;
    std::int64_t from, through;
  };
  std::vector<Other> others;
  for (const auto& other : Jobs) {
    if (!other || other.get() == job || !HoldsReservation(other.get())) continue;
    const std::int64_t from = other->WorkDay();
    const std::int64_t through = ReservedThrough(other.get());
    if (from <= end && through >= start) others.push_back({other.get(), from, through});
  }
  if (!job->IsPickup)
    for (const Other& o : others)
      if (!o.job->IsPickup) return "Je staat op deze speeldag al op een andere productie.";

  // A day can only be the first short one when a reservation starts on it,
  // or it is the first day, or today with the workshop: on any other day no
  // more pieces are out than the day before. Looking at those days alone finds
  // the same first shortage, and a stored job with a huge number of nights is
  // checked just as quickly.
  std::vector<std::int64_t> days{start, std::int64_t{Day}};
  for (const Other& o : others) days.push_back(o.from);
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  for (const std::int64_t d : days) {
    if (d < start || d > end) continue;
    for (std::int32_t k = 0; k < 3; ++k) {
      const std::int32_t needed = job->KitCount(k);
      if (needed <= 0) continue;
      std::int64_t inUse = 0;
      for (const Other& o : others) {
        if (d < o.from || d > o.through) continue;
        // Pieces already back on the shelf during an inspection or unloading are free again.
        const bool partlyBack =
            o.job->Stage == Stage::Inspection || o.job->Production == ProductionStep::Unloading;
        inUse += partlyBack ? o.job->Remaining(k) : o.job->KitCount(k);
      }
      const std::int64_t inWorkshop = d == Day ? InWorkshop(k) : 0;
      const auto item = static_cast<std::size_t>(k);
      if (std::int64_t{Entry(Stock, k)} - inWorkshop - inUse - Entry(Broken, k) < needed)
        return "Onvoldoende " + Items[item] + " beschikbaar op dag " + std::to_string(d) + ".";
    }
  }
  return "";
}

std::int32_t Season::Appointment(const Booking* j) const {
  if (j == nullptr) return 0;
  if (j->Stage != Stage::Offer) return j->PickupMinute;
  // When the customer would be here if booked now.
  return Clamp32(std::int64_t{j->LeadMinutes} + Whole(WorkMinutes));
}

std::int32_t Season::ReturnAppointment(const Booking* job) const {
  if (job == nullptr) return 0;
  if (job->Due < Day) return 30;  // overdue: first thing in the morning
  return job->ReturnMinute();
}

void Season::OpenScheduledProduction() {
  if (!Career || ActiveProduction() != nullptr) return;
  for (const auto& job : Jobs)
    if (job && (job->Stage == Stage::Booked || job->Stage == Stage::Packed))
      return;  // one packing list at a time
  Booking* next = nullptr;
  for (const auto& job : Jobs) {
    if (job && job->Stage == Stage::Scheduled && job->WorkDay() == Day) {
      next = job.get();
      break;
    }
  }
  if (next == nullptr) return;
  for (std::int32_t i = 0; i < 3; ++i)
    if (Free(i) < next->KitCount(i)) return;  // tried again once the equipment is back
  next->Stage = Stage::Booked;
  BeginStep(next, ProductionStep::Loading);
  Log("De paklijst voor " + next->Title + " ligt klaar. Vertrek om " + ClockText(next->PlannedMinute) + ".");
}

const Booking* Season::NextDeparture() const {
  const Booking* best = nullptr;
  for (const auto& job : Jobs) {
    if (!job || job->IsPickup) continue;
    if (job->Stage != Stage::Booked && job->Stage != Stage::Packed && job->Stage != Stage::Scheduled)
      continue;
    // Strictly earlier only, so a full tie keeps the first in the list.
    if (best == nullptr || job->WorkDay() < best->WorkDay() ||
        (job->WorkDay() == best->WorkDay() && job->PlannedMinute < best->PlannedMinute))
      best = job.get();
  }
  return best;
}

Booking* Season::NextDeparture() { return const_cast<Booking*>(std::as_const(*this).NextDeparture()); }

}  // namespace lomberhal
