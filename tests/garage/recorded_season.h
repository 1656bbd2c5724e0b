// A garage season with a history to chart: the career played by the code
// player for its first days, then a few quiet days on a bank loan, every
// close written into the day records.
#pragma once

#include "autoplay.h"
#include "model/season.h"

namespace lomberhal::testing {

inline Season RecordedSeason(int days = 9) {
  Season s = Season::New(2026);
  s.EnterGarageCareer();
  Autoplay play(s);
  const int played = days > 3 ? days - 3 : days;
  for (int day = 0; day < played && !s.Finished; ++day) play.PlayGarageDay();
  // The code player pays a loan back at once; these days keep one, so the
  // loan shows under the cash line and its interest among the costs.
  for (int day = played; day < days && !s.Finished; ++day) {
    if (s.CreditAvailable() >= 300) s.Borrow(300);
    s.EndDay();
  }
  s.WorkMinutes = 90.0f;
  return s;
}

}  // namespace lomberhal::testing
