// One day of the career in a game of its own, and the files the chain of
// days is stored in.
#include "career_days.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "store/garage_slot.h"
#include "store/season_json.h"
#include "store/text_hash.h"

namespace lomberhal::career {

namespace {
// The tally's counts by the names its text uses, in the text's order.
constexpr std::array<std::pair<const char*, int CareerTally::*>, 11> TallyFields{{
    {"quotes", &CareerTally::quotes},
    {"bookings", &CareerTally::bookings},
    {"productions", &CareerTally::productions},
    {"handovers", &CareerTally::handovers},
    {"returns", &CareerTally::returns},
    {"invoices", &CareerTally::invoices},
    {"hires", &CareerTally::hires},
    {"purchases", &CareerTally::purchases},
    {"expansions", &CareerTally::expansions},
    {"days", &CareerTally::days},
    {"failed", &CareerTally::failedMoves},
}};

std::filesystem::path PreferencesFile(const PlayerOptions& options) { return options.dataDir / "preferences.json"; }
}  // namespace

CareerTally& CareerTally::operator+=(const CareerTally& o) {
  // Sums, TallyText and TallyFromText all walk TallyFields, so a count added to CareerTally but
  // not to that table is silently left out of totals and stored text.
  for (const auto& [name, field] : TallyFields) this->*field += o.*field;
  return *this;
}

// Two digits keep the files in day order when sorted by name: day 3 gives "day-03.json". Any day
// past SeasonDays gives "end.json", the state after the last day.
std::filesystem::path DayStartFile(const std::filesystem::path& folder, std::int32_t day) {
  if (day > SeasonDays) return folder / "end.json";
  char name[32];
  std::snprintf(name, sizeof name, "day-%02d.json", static_cast<int>(day));
  return folder / name;
}

std::filesystem::path TallyFile(const std::filesystem::path& folder) { return folder / "tally.txt"; }

std::string SlotHash(const std::string& slotText) { return Hex64(Fnv1a64(slotText)); }

std::optional<Season> SlotSeason(const std::string& slotText) {
  try {
    return store::SeasonFromJson(slotText);
  } catch (const std::exception&) {  // as the slot reader: a text that does not read is no season
    return std::nullopt;
  }
}

// An empty file gives an empty string; nullopt means that it could not be opened or read.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffered text, so a write that fails only then still shows in the stream
  // state tested below.
  out.close();
  return static_cast<bool>(out);
}

std::string TallyText(const CareerTally& t) {
  std::string out;
  for (const auto& [name, field] : TallyFields) {
    if (!out.empty()) out += ' ';
    out += std::string(name) + ' ' + std::to_string(t.*field);
  }
  return out;
}

// Accepts only what TallyText writes: every name, in table order, each followed by a number, and
// nothing after the last.
std::optional<CareerTally> TallyFromText(const std::string& line) {
  std::istringstream in(line);
  CareerTally t;
  for (const auto& [name, field] : TallyFields) {
    std::string word;
    int value = 0;
    if (!(in >> word >> value) || word != name) return std::nullopt;
    t.*field = value;
  }
  std::string rest;
  if (in >> rest) return std::nullopt;
  return t;
}

std::map<std::int32_t, CareerTally> ReadTallies(const std::filesystem::path& file) {
  std::map<std::int32_t, CareerTally> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    int day = 0;
    int used = 0;
    // sscanf does not count %n in its result, so `used` staying 0 is what reveals a missing colon
    // after the number. For "day 3: quotes 2" it becomes 7, where the tally text starts.
    if (std::sscanf(line.c_str(), "day %d: %n", &day, &used) != 1 || used == 0) continue;
    // A line whose tally does not parse is skipped, and a later line for the same day replaces an
    // earlier one.
    if (const std::optional<CareerTally> t = TallyFromText(line.substr(static_cast<std::size_t>(used))))
      out[day] = *t;
  }
  return out;
}

std::string TalliesText(const std::map<std::int32_t, CareerTally>& byDay) {
  std::string out;
  for (const auto& [day, t] : byDay) out += "day " + std::to_string(day) + ": " + TallyText(t) + "\n";
  return out;
}

// An empty `startSlot` means a new season, and then the slot must hold no season yet. Every early
// return leaves `endSlot` unfilled.
DayRun PlayCareerDay(const PlayerOptions& options, std::int32_t day, const std::string& startSlot,
                     const std::function<void(const Season&)>& closed,
                     const std::function<void(const Player&, const Career&)>& beforeQuit,
                     const std::function<void(const std::string&)>& onMove) {
  DayRun run;
  if (!startSlot.empty()) {
    // What the game finds in its slot when it starts: the previous evening.
    FilePreferences file(PreferencesFile(options));
    file.SetString(Slot, startSlot);
    if (!file.Flush()) return run;
  }
  {
    // The inner scope destroys the player before the preferences are read back below; `career`
    // refers to it and so is declared after it.
    Player player(options);
    Career career(player);
    career.onMove = onMove;
    const std::optional<Season> start = player.Saved();
    // A stored start that is not the morning of this day plays nothing.
    if (startSlot.empty() ? start.has_value() : !(start && start->Day == day && !start->Finished)) return run;
    // PlaySeason stops once the season is past `day`, so a stored start plays exactly one day.
    // Tally and log are taken even when it fails, to show how far it got.
    run.played = career.PlaySeason(day, closed);
    run.tally = career.Tally();
    run.log = career.Log();
    if (beforeQuit) beforeQuit(player, career);
  }
  // The player quits: the game's closing frame saves once more.
  const FilePreferences file(PreferencesFile(options));
  // A missing slot becomes an empty string, which as the next `startSlot` would mean a new season.
  run.endSlot = file.GetString(Slot).value_or(std::string());
  return run;
}

}  // namespace lomberhal::career
