// The offline shift: while the player is away, permanent staff (and the
// freelancers of a running production) keep working, minute by minute, until
// the player is needed again; the shift leaves a one-line report.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/season.h"

namespace lomberhal {

namespace {

constexpr double kTicksPerSecond = 10'000'000.0;

// Whole minutes of a clock reading, safe for any stored value.
std::int32_t WholeMinute(float minute) {
  if (!(minute >= 0.0f)) return 0;
  return static_cast<std::int32_t>(std::min(minute, 601.0f));
}

std::int64_t CareDoneSum(const Season& s) {
  std::int64_t sum = 0;
  for (std::int32_t n : s.CareDone) sum += n;
  return sum;
}

// The staff on hand cannot do the production's current step, or the step
// waits for the player.
bool ProductionWaitsForPlayer(const Season& s, const Booking& p) {
  const std::int32_t roleBit = 1 << static_cast<std::int32_t>(p.Role());
  if (((s.Employees | p.Freelancers) & roleBit) == 0) return true;
  if (p.Stage == Stage::Packed || p.ReturnInHand) return true;
  return p.Production == ProductionStep::Show && p.LastShowDay == s.Day && s.Day < Season::LastDay;
}

}  // namespace

bool Season::HasShiftStaff() const {
  if (Employees != 0) return true;
  const Booking* p = ActiveProduction();
  return p != nullptr && p->Freelancers != 0;
}

bool Season::SetOfflineShift(bool enable) {
  if (Finished || enable == OfflineShift || (enable && !HasShiftStaff())) return false;
  OfflineShift = enable;
  AwaySinceUtc = 0;
  return true;
}

void Season::MarkAway(std::int64_t utcTicks) {
  // A second leave keeps the first time.
  if (AwaySinceUtc == 0 && OfflineShift && HasShiftStaff() && !ClockPaused && !Finished)
    AwaySinceUtc = utcTicks;
}

bool Season::ResumeShift(std::int64_t utcTicks) {
  const std::int64_t since = AwaySinceUtc;
  AwaySinceUtc = 0;
  if (since <= 0 || since >= utcTicks || !OfflineShift || !HasShiftStaff() || ClockPaused || Finished)
    return false;

  // 2.5 game minutes per real second, never more than one working day.
  const double secondsAway = static_cast<double>(utcTicks - since) / kTicksPerSecond;
  float budget = static_cast<float>(std::min(600.0, secondsAway * 600.0 / 240.0));
  const float start = WorkMinutes;
  PrepareWorkshop();
  const std::int64_t careBefore = CareDoneSum(*this);

  // The shift ends when a customer comes to the counter.
  Booking* nextReturn = NextReturn();
  bool hasReturn = nextReturn != nullptr;
  std::int32_t returnMinute = 0;
  float stopMinute = static_cast<float>(DayMinutes);
  if (hasReturn) {
    returnMinute = ReturnAppointment(nextReturn);
    stopMinute = nextReturn->Stage == Stage::Inspection ? WorkMinutes : static_cast<float>(returnMinute);
  }
  for (const auto& j : Jobs)
    if (j != nullptr && j->IsPickup && (j->Stage == Stage::Booked || j->Stage == Stage::Packed))
      stopMinute = std::min(stopMinute, static_cast<float>(j->PickupMinute));

  while (budget > 0.001f && WorkMinutes < stopMinute && HasShiftStaff()) {
    Booking* production = ActiveProduction();
    if (HandItem != 0 || CarriedItemPlusOne != 0 || OpeningCallRinging) break;
    if (production != nullptr ? ProductionWaitsForPlayer(*this, *production) : Employees == 0) break;

    const bool lunch =
        WorkMinutes >= static_cast<float>(LunchStart) && WorkMinutes < static_cast<float>(LunchEnd);
    float step = std::min({1.0f, budget, stopMinute - WorkMinutes});
    if (WorkMinutes < static_cast<float>(LunchStart))
      step = std::min(step, static_cast<float>(LunchStart) - WorkMinutes);
    else if (lunch)
      step = std::min(step, static_cast<float>(LunchEnd) - WorkMinutes);
    WorkMinutes += step;
    budget -= step;

    TickWorkshop(step, lunch);
    const bool crewOnTheRoad = production != nullptr && production->Production != ProductionStep::Loading &&
                               production->Production != ProductionStep::Unloading;
    if (!lunch || crewOnTheRoad) CrewTick(step);
    for (std::size_t i = 0; i < Jobs.size(); ++i) {
      Booking* j = Jobs[i].get();
      if (j != nullptr && j->Stage == Stage::Offer && j->Reply == QuoteReply::Waiting &&
          WorkMinutes >= static_cast<float>(j->ReplyMinute))
        ResolveQuote(j);
    }
    if (production != nullptr && production->Stage == Stage::Returned) break;
  }

  // The player closes the day.
  if (WorkMinutes >= static_cast<float>(DayMinutes)) ClockPaused = true;

  const std::int64_t done = CareDoneSum(*this) - careBefore;
  std::string report =
      "Personeelsdienst " + ClockText(WholeMinute(start)) + "–" + ClockText(WholeMinute(WorkMinutes));
  if (done > 0) report += " · " + std::to_string(done) + " werkplaatstaken klaar";
  if (hasReturn && WorkMinutes >= stopMinute && stopMinute == static_cast<float>(returnMinute))
    report += " · retour bij de balie";
  report += ".";
  LastShiftReport = report;
  Log(report);
  return true;
}

}  // namespace lomberhal
