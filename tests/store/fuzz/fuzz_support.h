// What both fuzzers check of every season a reader accepts: it writes and
// reads back unchanged in both stored forms, and a day of rules runs on it
// without a fault.
#pragma once

#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/season.h"
#include "store/season_document.h"
#include "store/season_json.h"

namespace lomberhal::fuzz {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

// The document knows one NaN; the slot keeps every NaN's bits.
inline float OneNaN(float f) { return std::isnan(f) ? std::numeric_limits<float>::quiet_NaN() : f; }

inline Season WithOneNaN(Season s) {
  s.HandMinutes = OneNaN(s.HandMinutes);
  s.LunchUntil = OneNaN(s.LunchUntil);
  s.WorkMinutes = OneNaN(s.WorkMinutes);
  for (float& f : s.StaffProgress) f = OneNaN(f);
  for (auto& job : s.Jobs) {
    job->RouteKm = OneNaN(job->RouteKm);
    job->CrewMinutes = OneNaN(job->CrewMinutes);
  }
  return s;
}

inline void CheckRoundTrips(const Season& s) {
  const auto viaXml = store::SeasonFromXml(store::SeasonToXml(s));
  Require(viaXml.has_value() && Identical(*viaXml, WithOneNaN(s)));
  const auto viaJson = store::SeasonFromJson(store::SeasonToJson(s));
  Require(viaJson.has_value() && Identical(*viaJson, s));
}

// A day of play on a copy: the clock runs in frames, the day closes, the
// agenda is drawn up; then the result must still be writable.
inline void PlayADay(const Season& accepted) {
  Season s = accepted;
  for (float seconds : {0.5f, 1.0f, 30.0f, 0.25f}) s.AdvanceTime(seconds);
  (void)s.Agenda();
  s.EndDay();
  for (float seconds : {1.0f, 60.0f}) s.AdvanceTime(seconds);
  (void)s.Agenda();
  (void)store::SeasonToXml(s);
  (void)store::SeasonToJson(s);
}

}  // namespace lomberhal::fuzz
