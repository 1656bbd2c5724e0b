// The production run: stage transitions shared by both front-ends, the steps of
// a garage-career production (load, drive, set up, show, strike, drive home,
// unload), the hired crew's own work, the fuel-code rescue and missed jobs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "model/season.h"

namespace lomberhal {

namespace {

constexpr std::int32_t kMaxReputation = 100;

std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

Booking* Season::ActiveProduction() const {
  // Steps Loading..Unloading are a run in progress; a missed job is dropped even
  // when its step was left behind.
  for (const auto& job : Jobs) {
    if (!job) continue;
    const auto step = static_cast<std::int32_t>(job->Production);
    if (step >= static_cast<std::int32_t>(ProductionStep::Loading) &&
        step <= static_cast<std::int32_t>(ProductionStep::Unloading) && job->Stage != Stage::Missed)
      return job.get();
  }
  return nullptr;
}

void Season::Miss(Booking* j) {
  if (!Owns(j)) return;
  j->FuelCode = 0;  // an advanced fuel code is not kept for a trip that never ran
  j->Stage = Stage::Missed;
  Reputation = Clamp32(std::max<std::int64_t>(0, std::int64_t{Reputation} - 6));
  Log("Levering gemist: " + j->Title + ". Reputatie \u22126.");
}

}  // namespace lomberhal
