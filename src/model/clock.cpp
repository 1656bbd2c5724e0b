// The game clock and the day cycle: running the working day in real time,
// closing a day (costs, interest, payments, returning deliveries, the next
// morning) and the end-of-season figures.
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/season.h"
#include "model/wide_math.h"

namespace lomberhal {

namespace {

bool InLunch(float minute) {
  return minute >= static_cast<float>(Season::LunchStart) && minute < static_cast<float>(Season::LunchEnd);
}

// The garage crew eats at lunch; a crew on the road or on site works through.
bool CrewWorksThroughLunch(const Booking* production) {
  return production != nullptr && production->Production != ProductionStep::Loading &&
         production->Production != ProductionStep::Unloading;
}

bool IsDeskDelivery(const Booking& j) {
  return !j.IsPickup && j.Production == ProductionStep::None && j.Stage == Stage::Away;
}

// A desk delivery comes back with the close that opens its return day.
bool BackOn(const Booking& j, std::int64_t morning) { return IsDeskDelivery(j) && morning >= j.Due; }

// A delivery back in stock sometimes needs servicing: one piece of its kit,
// chosen by job and day, goes to the maintenance board.
void WearOnePiece(Season& s, const Booking& j) {
  const std::int64_t key = std::int64_t{j.Id} + s.Day;
  if (key % 3 != 0) return;
  const std::int32_t start = static_cast<std::int32_t>(((key % 5) % 3 + 3) % 3);
  for (std::int32_t step = 0; step < 3; ++step) {
    const std::int32_t item = (start + step) % 3;
    if (j.KitCount(item) == 0) continue;
    if (static_cast<std::size_t>(item) >= s.Broken.size()) return;
    auto& broken = s.Broken[static_cast<std::size_t>(item)];
    if (broken < std::numeric_limits<std::int32_t>::max()) ++broken;
    s.Log(Season::Items[static_cast<std::size_t>(item)] + " naar het gereedschapsbord voor onderhoud.");
    return;
  }
}

// The desk has no counter: a pickup comes back on its return day, closed as a
// counter return in which every piece was found sound.
void BringBackDeskPickups(Season& s) {
  for (std::size_t i = 0; i < s.Jobs.size(); ++i) {
    Booking* j = s.Jobs[i].get();
    if (j != nullptr && j->IsPickup && j->Stage == Stage::Away && s.Day >= j->Due) s.CloseReturn(j);
  }
}

}  // namespace

std::int32_t Season::ClockRate() const {
  if (ClockPaused) return 0;
  return FastClock ? 3 : 1;
}

void Season::AdvanceTime(float realSeconds) {
  if (Finished || !(realSeconds > 0.0f) || ClockPaused || std::isinf(realSeconds)) return;
  float m = (FastClock ? 3.0f : 1.0f) * realSeconds * static_cast<float>(DayMinutes) / RealSecondsPerDay;
  if (!(m > 0.0f)) return;
  // A damaged stored clock (NaN, below 08:00 or past 18:00) would never reach
  // the day's close; it restarts from the nearest valid minute instead.
  if (!(WorkMinutes >= 0.0f)) WorkMinutes = 0.0f;
  if (WorkMinutes > static_cast<float>(DayMinutes)) WorkMinutes = static_cast<float>(DayMinutes);

  const float dayEnd = static_cast<float>(DayMinutes);
  for (;;) {
    if (WorkMinutes >= dayEnd && Day >= LastDay && ActiveProduction() != nullptr) {
      // The last day is held open: only the crew still out works.
      CrewTick(std::min(m, 6.0f));
      return;
    }
    float s = std::min(m, dayEnd - WorkMinutes);
    const bool lunch = InLunch(WorkMinutes);
    if (!Career) {
      WorkMinutes += s;
    } else {
      if (Employees != 0) {
        // Stop exactly at the start and end of lunch so staff see the break.
        if (WorkMinutes < static_cast<float>(LunchStart))
          s = std::min(s, static_cast<float>(LunchStart) - WorkMinutes);
        else if (lunch)
          s = std::min(s, static_cast<float>(LunchEnd) - WorkMinutes);
        s = std::min(s, 3.0f);
      } else if (const Booking* p = ActiveProduction(); p != nullptr && p->Freelancers != 0) {
        s = std::min(s, 3.0f);
      }
      WorkMinutes += s;
      OpenScheduledProduction();
      PrepareWorkshop();
      TickWorkshop(s, lunch);
      if (!lunch || CrewWorksThroughLunch(ActiveProduction())) CrewTick(s);
    }
    m -= s;

    // The rules above may open bookings, so the list is walked by index.
    for (std::size_t i = 0; i < Jobs.size(); ++i) {
      Booking* j = Jobs[i].get();
      if (j == nullptr) continue;
      if (j->Stage == Stage::Offer && j->Reply == QuoteReply::Waiting &&
          WorkMinutes >= static_cast<float>(j->ReplyMinute))
        ResolveQuote(j);
      if (j->WorkDay() <= Day && j->DeadlineMinute >= 1 &&
          WorkMinutes >= static_cast<float>(j->DeadlineMinute)) {
        if (j->Stage == Stage::Booked || j->Stage == Stage::Packed || j->Stage == Stage::Scheduled)
          Miss(j);
        else if (j->Stage == Stage::Offer) {
          j->Stage = Stage::Missed;
          Bump(History.Today.Expired);
        }
      }
    }

    if (WorkMinutes >= dayEnd) {
      EndDay();
      if (WorkMinutes >= dayEnd) return;
    }
    if (m <= 0.0f || Finished) return;
  }
}

void Season::EndDay() {
  if (Finished) return;
  // A desk pickup due on the last day comes back with that day's close;
  // otherwise the last day would wait for a counter the desk does not have.
  if (!Career && Day >= LastDay) BringBackDeskPickups(*this);
  if (Day >= LastDay) {
    const Booking* production = ActiveProduction();
    if (NextReturn() != nullptr || (production != nullptr && production->Stage == Stage::Away)) {
      WorkMinutes = static_cast<float>(DayMinutes);
      return;
    }
  }
  // The record covers everything this close books, the new morning included.
  const std::int32_t closedDay = Day;
  SettleDay();
  CloseRecord(closedDay);
}

void Season::SettleDay() {
  for (auto& job : Jobs) {
    Booking* j = job.get();
    if (j == nullptr) continue;
    if (j->Stage == Stage::Booked || j->Stage == Stage::Packed ||
        (j->Stage == Stage::Scheduled && j->WorkDay() <= Day))
      Miss(j);
  }
  for (auto& job : Jobs) {
    Booking* j = job.get();
    if (j != nullptr && j->Stage == Stage::Offer && j->Reply == QuoteReply::Waiting && j->WorkDay() > Day)
      j->ReplyMinute = Clamp32(std::max<std::int64_t>(0, std::int64_t{j->ReplyMinute} - DayMinutes));
  }
  for (auto& job : Jobs) {
    Booking* j = job.get();
    if (j != nullptr && j->QuoteDay > 0 && j->Stage == Stage::Offer && j->WorkDay() <= Day) {
      j->Stage = Stage::Missed;
      Bump(History.Today.Expired);
    }
  }
  // Unquoted requests vanish after their last day (desk) or the day before
  // their work day (garage career).
  const std::int64_t lastOfferDay = std::int64_t{Day} + (Career ? 1 : 0);
  std::erase_if(Jobs, [&](const std::unique_ptr<Booking>& job) {
    const Booking* j = job.get();
    if (j == nullptr || j->QuoteDay != 0) return false;
    const bool gone = (j->Stage == Stage::Missed && j->DeadlineMinute >= 1 && j->Created < Day) ||
                      (j->Stage == Stage::Offer && j->WorkDay() <= lastOfferDay);
    if (gone && j == latestCustomerReply) latestCustomerReply = nullptr;
    // A missed request was counted when it ran out; an open one runs out now.
    if (gone && j->Stage == Stage::Offer) Bump(History.Today.Expired);
    return gone;
  });

  OpeningCallRinging = false;
  OfflineShift = false;
  AwaySinceUtc = 0;
  CarriedItemPlusOne = 0;
  CarriedForBooking = 0;

  Spend(Clamp32(std::int64_t{Overhead()} - Payroll()), Ledger::FixedCosts);
  Spend(Payroll(), Ledger::Wages);
  if (const std::int32_t interest = Interest(); interest >= 1) {
    Spend(interest, Ledger::Interest);
    Log("Dagrente bank " + Money(interest) + ".");
  }

  if (Day >= LastDay) {
    WorkMinutes = static_cast<float>(DayMinutes);
    Finished = true;
    Log("Seizoen afgesloten.");
    return;
  }

  WorkMinutes = 0.0f;
  Day += 1;
  Crew = 0;
  Trips = 0;

  for (auto& job : Jobs) {
    Booking* j = job.get();
    if (j == nullptr || j->Paid || j->InvoiceSentDay <= 0 || j->PaymentDueDay <= 0 || Day < j->PaymentDueDay)
      continue;
    Pay(j);
    Log(j->Client + " betaalt factuur HU-" + JobNumber(j->Id) + " · " + Money(j->InvoiceAmount()) + ".");
  }

  for (auto& job : Jobs) {
    Booking* j = job.get();
    if (j == nullptr || !BackOn(*j, Day)) continue;
    const bool paidBefore = j->Paid;
    j->Stage = Stage::Returned;
    Pay(j);
    Reputation = Clamp32(std::min<std::int64_t>(100, std::int64_t{Reputation} + (j->Headliner ? 12 : 5)));
    Log(paidBefore ? j->Title + " retour in de voorraad."
                   : j->Title + " retour. " + Money(j->Fee) + " ontvangen.");
    WearOnePiece(*this, *j);
  }
  if (!Career) BringBackDeskPickups(*this);

  Arrivals();
  OfferConcertFollowup();
  OpenScheduledProduction();

  if (RenewLicense) {
    if (SoftwareOwned && Cash >= LicensePrice) {
      Spend(LicensePrice, Ledger::Purchases);
      LicenseDay = Day;
      AutomateDocuments();
    } else {
      RenewLicense = false;
      Log("Saldo te laag voor licentieverlenging.");
    }
  }
}

std::int32_t Season::ReturnPaymentTomorrow() const {
  // The last close ends the season before anything comes back.
  if (Finished || Day >= LastDay) return 0;
  std::int64_t sum = 0;
  // Only deliveries pay on their return (a pickup paid its rent when it was
  // handed over), and as Pay books it: nothing when already paid, less a
  // fuel code the client advanced.
  for (const auto& job : Jobs)
    if (job != nullptr && BackOn(*job, std::int64_t{Day} + 1) && !job->Paid) sum += job->InvoiceAmount();
  return Clamp32(sum);
}

std::int32_t Season::Completed() const {
  std::int32_t count = 0;
  for (const auto& j : Jobs)
    if (j != nullptr && j->Stage == Stage::Returned) ++count;
  return count;
}

bool Season::FestivalDone() const {
  for (const auto& j : Jobs)
    if (j != nullptr && j->Headliner && j->Stage == Stage::Returned) return true;
  return false;
}

bool Season::Won() const { return FestivalDone() && std::int64_t{Cash} - Loan >= 0; }

}  // namespace lomberhal
