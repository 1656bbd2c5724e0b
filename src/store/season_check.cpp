// Invariants of a stored season.
#include "store/season_check.h"

#include <algorithm>

namespace lomberhal::store {

bool ValidBooking(const Booking& job) {
  if (job.Kit.size() != 3 || job.Loaded.size() != 3) return false;
  if (std::any_of(job.Kit.begin(), job.Kit.end(), [](std::int32_t n) { return n < 0; })) return false;
  // A kit of 0, 2, 0 passes; 0, 0, 0 fails here and 3, -1, 0 fails above. Loaded is checked for
  // its length alone.
  if (std::none_of(job.Kit.begin(), job.Kit.end(), [](std::int32_t n) { return n > 0; })) return false;
  return !job.Client.empty() && !job.Title.empty();
}

bool ValidSeason(const Season& season) {
  if (season.Version != 1 || season.Day < 1 || season.Day > Season::LastDay) return false;
  if (season.Stock.size() != 3 || season.Broken.size() != 3) return false;
  // A season without bookings passes, and a null booking is refused before it would be
  // dereferenced.
  return std::all_of(season.Jobs.begin(), season.Jobs.end(),
                     [](const std::unique_ptr<Booking>& job) { return job && ValidBooking(*job); });
}

}  // namespace lomberhal::store
