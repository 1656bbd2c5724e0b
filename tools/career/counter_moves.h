// The pickup counter, served as a player does: the customer's cases
// fetched from the shelves and packed at the counter, handed over when the
// customer stands there, and a return received, inspected case by case and
// its deposit settled. Moves start and end on the street with the phone
// away, and check what they did in the season file.
#pragma once

#include <cstdint>

#include "career_player.h"

namespace lomberhal::career {

// Fetches every case of a booked pickup to the counter and seals the order.
bool PackPickup(Player& p, std::int32_t jobId);
// Hands a packed pickup over once its customer stands at the counter.
bool HandOver(Player& p, std::int32_t jobId);
// Receives the next return at the counter, inspects it and settles its deposit.
bool ServeReturn(Player& p);

}  // namespace lomberhal::career
