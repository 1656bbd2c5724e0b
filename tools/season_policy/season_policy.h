// The season policy of the garage career: what a sensible player decides,
// read off the season alone. The rules-level player (tools/autoplay), which
// calls the season's operations, and the player made of input (tools/career),
// which taps and walks, both decide by these rules; each carries a decision
// out in its own way, and where the two must differ because of that way, the
// player says so beside its move.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/season.h"

namespace lomberhal::policy {

// ---- Quotes ---------------------------------------------------------------------
// The highest price change the customer still accepts: private pickups up to
// 0, 5 or 10 percent above list, everyone else 5 more.
std::int32_t AcceptedPercent(const Booking& j);
// The percent an open request is quoted at now: a new request at the
// accepted price, a request whose customer asked for less 5 % lower; nothing
// when the request waits for its answer or cannot be quoted.
std::optional<std::int32_t> QuotePercent(const Season& s, const Booking& j);

// ---- Bookings -------------------------------------------------------------------
// The festival on the quay is booked (or already played).
bool FestivalTaken(const Season& s);
// The accepted offers in the order they are booked: the festival first, then
// the best paid jobs. Productions that would still run on the festival's days
// (offered from day 10, played from day 11) wait until it is booked, to keep
// the crew and the gear free for it.
std::vector<const Booking*> OffersToBook(const Season& s);
// The festival's booking test says a piece of `item` is short on its day.
bool FestivalShortOf(const Season& s, const Booking& festival, std::int32_t item);
// A scheduled job whose work day is today.
bool PlaysToday(const Season& s, const Booking& j);

// ---- Crew -----------------------------------------------------------------------
// A chauffeur first, then a stagehand.
inline constexpr std::array<std::int32_t, 2> HireOrder{1, 0};
// The role is open and three of its salaries leave a good reserve.
bool WantsToHire(const Season& s, std::int32_t role);
// A crew hour is left today for a repair.
bool CrewHourFree(const Season& s);

// ---- The festival's fleet and stock, and the bank ---------------------------------
inline constexpr std::int32_t CarWithTrailer = 1;
inline constexpr std::int32_t Lorry = 3;
// From this day the lorry is bought, on credit if need be: the festival
// pays it back.
inline constexpr std::int32_t LorryFromDay = 8;
// From this day the stock grows towards the festival's kit.
inline constexpr std::int32_t FestivalStockFromDay = 6;
inline constexpr std::array<std::int32_t, 3> FestivalKit{4, 4, 2};
// Cash the player keeps in hand whatever it buys or pays back.
inline constexpr std::int32_t CashKept = 300;
// Every event kit fits a car with a trailer: bought once the cash allows.
bool WantsCarWithTrailer(const Season& s);
// The lorry is due and not owned yet.
bool WantsLorry(const Season& s);
// What the bank must lend first for the lorry (0 or less: nothing).
std::int32_t LorryShortfall(const Season& s);
bool CanPayLorry(const Season& s);
// One more piece of `item` towards the festival's kit, with cash to spare.
bool WantsFestivalStock(const Season& s, std::int32_t item);
// The cash above what is kept in hand (negative when short of it).
std::int32_t CashToSpare(const Season& s);
// The expansion once the cash, less what the bank lent, comfortably allows it.
bool WantsExpansion(const Season& s);

// ---- The day's work -------------------------------------------------------------
// The quiet afternoon, with no production under way: the hour for one clean
// or service at the tool board.
bool CareTime(const Season& s);
// The next return's customer is at the counter (or its inspection runs).
bool ReturnDue(const Season& s, const Booking& r);
// A packed pickup whose customer has come for it.
bool PickupCustomerCame(const Season& s, const Booking& j);
// A packed production waits for its departure, `lead` game minutes early.
bool BeforeDeparture(const Season& s, const Booking& j, float lead);
// Between two shows the next one waits for its evening.
bool WaitsForNextShow(const Season& s, const Booking& j);

}  // namespace lomberhal::policy
