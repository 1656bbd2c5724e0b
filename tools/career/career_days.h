// The career as a chain of days. A day is played by a player who starts the
// game afresh from the slot the previous day left (as one who quits in the
// evening and starts again the next morning), so each day can be played on
// its own, from a stored start, and the chain of stored starts still is one
// whole career played by input: every start is exactly what the day before
// ended with, by the hash of the slot's text.
//
// A folder of stored starts holds
//   day-NN.json  the slot's text at the start of day NN (2 to 14); day 1
//                starts from a new season of the career's seed
//   end.json     the slot's text once the result panel was opened
//   tally.txt    per closed day, the career's counts so far (one line a day)
// and is written by `lomberhal_career_player --seed 10 --write-days DIR`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "career.h"
#include "career_player.h"

namespace lomberhal::career {

inline constexpr std::int32_t SeasonDays = 14;

// The stored start of a day ("day-NN.json"), or the season's end for the day
// after the last.
std::filesystem::path DayStartFile(const std::filesystem::path& folder, std::int32_t day);
std::filesystem::path TallyFile(const std::filesystem::path& folder);

// The fingerprint the chain is checked by: the hash of the slot's text.
std::string SlotHash(const std::string& slotText);

// The season a slot's text holds, as the game would load it; nothing for a
// text that is not one.
std::optional<Season> SlotSeason(const std::string& slotText);

// A file's whole text; nothing when it cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& file);
bool WriteText(const std::filesystem::path& file, const std::string& text);

// The tally as one line ("quotes 3 bookings 1 ..."), and back; nothing for a
// line that is not one.
std::string TallyText(const CareerTally& t);
std::optional<CareerTally> TallyFromText(const std::string& line);
// tally.txt's lines ("day N: <tally>") by day; days without a line are absent.
std::map<std::int32_t, CareerTally> ReadTallies(const std::filesystem::path& file);
std::string TalliesText(const std::map<std::int32_t, CareerTally>& byDay);

struct DayRun {
  bool played = false;    // the day closed (and on the last day the result panel opened)
  CareerTally tally;      // this day's moves only
  std::string log;        // the moves the game turned down
  std::string endSlot;    // the slot's text once the player quit
};

// Plays career day `day` in a game started from `startSlot` (the slot's text;
// empty for a new season on day 1) in `options.dataDir`, which must be an
// empty folder: the day to its close and, when the season finishes, the
// result panel. `closed` hears of the closed day with the season as saved;
// `beforeQuit` sees the player and the career before the game is quit.
DayRun PlayCareerDay(const PlayerOptions& options, std::int32_t day, const std::string& startSlot,
                     const std::function<void(const Season&)>& closed = {},
                     const std::function<void(const Player&, const Career&)>& beforeQuit = {},
                     const std::function<void(const std::string&)>& onMove = {});

}  // namespace lomberhal::career
