// The checks a stored season must pass before the game plays it: the record's
// invariants, nothing more. Both stored forms use them.
#pragma once

#include "model/season.h"

namespace lomberhal::store {

// A three-entry kit with a positive and no negative count, a three-entry
// Loaded, and a client and a title.
bool ValidBooking(const Booking& job);
// Version 1, day 1 to 14, Stock and Broken of three entries, and every
// booking present and valid.
bool ValidSeason(const Season& season);

}  // namespace lomberhal::store
