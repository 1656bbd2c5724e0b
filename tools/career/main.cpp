// lomberhal_career_player: plays a whole garage career by input in an
// offscreen window and says how it went.
//   lomberhal_career_player [--seed N] [--size WxH] [--out DIR] [--last-day D]
//                           [--write-days DIR [--from-day D]]
// Screenshots of each closed day and of the result go to DIR (default
// career_shots). Exits 0 when the season was won.
// With --write-days the career is played as a chain of days, each in a game
// started afresh from the slot the day before left, and every day's start is
// written into the folder (career_days.h); --from-day D plays on from the
// folder's stored start of day D.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "career.h"
#include "career_days.h"
#include "store/garage_slot.h"
#include "store/text_hash.h"

namespace {

// Shown for an unknown option, a malformed --size, an option without its value and an unusable
// --from-day. Code 2 keeps a wrong command line apart from a season that was not won, which exits
// with 1.
int Usage() {
  std::fprintf(stderr,
               "lomberhal_career_player [--seed N] [--size WxH] [--out DIR] [--last-day D]\n"
               "                        [--write-days DIR [--from-day D]]\n");
  return 2;
}

std::optional<std::filesystem::path> FreshFolder() {
  // mkdtemp overwrites the six X's in place, so the template has to be a writable string, and the
  // same string then holds the name of the folder it made.
  std::string pattern = (std::filesystem::temp_directory_path() / "lomberhal-career-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return std::nullopt;
  return std::filesystem::path(pattern);
}

// Closing a day has already moved Day on to the next one, so Day 4 is reported as "day 3 closed".
// A finished season has no next day, and its Day is printed as it stands.
void PrintClosed(const lomberhal::Season& s) {
  std::printf("%s %d closed: cash %d, loan %d, reputation %d, completed %d\n", s.Finished ? "season, day" : "day",
              s.Finished ? s.Day : s.Day - 1, s.Cash, s.Loan, s.Reputation, s.Completed());
}

// The career as a chain of days, each day's start stored in `folder`.
int WriteDays(lomberhal::career::PlayerOptions options, const std::filesystem::path& folder, std::int32_t fromDay) {
  using namespace lomberhal;
  using namespace lomberhal::career;
  std::filesystem::create_directories(folder);
  std::map<std::int32_t, CareerTally> tallies = ReadTallies(TallyFile(folder));
  // Tallies from fromDay on are about to be played again, so they go: with days 1 to 8 stored and
  // fromDay 5, days 1 to 4 stay. erase hands back the next iterator, which is why the loop header
  // does not step.
  for (auto it = tallies.begin(); it != tallies.end();) it = it->first >= fromDay ? tallies.erase(it) : std::next(it);
  // Each tally is a running sum that builds on the day before. Without this check tallies[day - 1]
  // below would quietly create an empty one and the totals would start from zero.
  if (fromDay > 1 && !tallies.count(fromDay - 1)) {
    std::fprintf(stderr, "lomberhal_career_player: %s has no tally of day %d\n", folder.c_str(), fromDay - 1);
    return 1;
  }
  const auto started = std::chrono::steady_clock::now();
  for (std::int32_t day = fromDay; day <= SeasonDays; ++day) {
    std::string start;
    // Day 1 has no stored start: its empty text stands for a new season. Later days read the file
    // that the previous pass, or an earlier run, wrote.
    if (day > 1) {
      const std::optional<std::string> stored = ReadText(DayStartFile(folder, day));
      if (!stored) {
        std::fprintf(stderr, "lomberhal_career_player: no stored start %s\n", DayStartFile(folder, day).c_str());
        return 1;
      }
      start = *stored;
    }
    const std::optional<std::filesystem::path> data = FreshFolder();
    if (!data) {
      std::fprintf(stderr, "lomberhal_career_player: no temporary folder\n");
      return 1;
    }
    options.dataDir = *data;
    const auto dayStarted = std::chrono::steady_clock::now();
    const DayRun run = PlayCareerDay(options, day, start, PrintClosed, [day](const Player& player, const Career&) {
      player.Shot("dag-" + std::to_string(day));
      if (day == SeasonDays) player.Shot("uitslag");
    });
    // The day's result lives on in `run`, so the folder can go before the outcome is judged, and a
    // failed day leaves no folder behind either.
    std::filesystem::remove_all(*data);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - dayStarted).count();
    std::printf("day %d: %s in %.1f s, from %s to %s\n%s", day, run.played ? "played" : "not played", seconds,
                day > 1 ? SlotHash(start).c_str() : "a new season", SlotHash(run.endSlot).c_str(), run.log.c_str());
    std::fflush(stdout);  // a day's line as soon as it is played
    // The line and log above are printed first, so a failed day still shows why. Nothing is stored
    // for it, and its own start stays in the folder for another try with --from-day.
    if (!run.played || run.endSlot.empty()) return 1;
    // The end of one day is the start of the next. After the last day this writes a start for
    // SeasonDays + 1, which nobody plays: it is the season's result, read back below.
    if (!WriteText(DayStartFile(folder, day + 1), run.endSlot)) return 1;
    CareerTally sum = day > 1 ? tallies[day - 1] : CareerTally{};
    sum += run.tally;
    tallies[day] = sum;
    // Saved after every day, and after the next day's start. A run cut off between the two writes
    // leaves a start without its tally, which the check at the top refuses to play on from.
    if (!WriteText(TallyFile(folder), TalliesText(tallies))) return 1;
  }
  const std::optional<std::string> endText = ReadText(DayStartFile(folder, SeasonDays + 1));
  const std::optional<Season> end = endText ? SlotSeason(*endText) : std::nullopt;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%s\nwon %s, %.1f s\nseason hash: %s\n", TallyText(tallies[SeasonDays]).c_str(),
              end && end->Won() ? "yes" : "no", seconds, endText ? SlotHash(*endText).c_str() : "none");
  return end && end->Won() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lomberhal;
  career::PlayerOptions options;
  options.assetsDir = LOMBERHAL_ASSETS_DIR;
  options.shotsDir = "career_shots";
  std::int32_t lastDay = 14;
  std::int32_t fromDay = 1;
  std::filesystem::path daysFolder;
  // Every option takes a value, so the loop goes by pairs: the ++i at the foot skips the value
  // just used. A flag standing last without one ends in Usage.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    if (v == nullptr) return Usage();
    if (a == "--seed")
      options.seed = static_cast<std::int32_t>(std::strtol(v, nullptr, 10));
    else if (a == "--size" && std::sscanf(v, "%dx%d", &options.width, &options.height) == 2)
      ;
    else if (a == "--out")
      options.shotsDir = v;
    else if (a == "--last-day")
      lastDay = static_cast<std::int32_t>(std::strtol(v, nullptr, 10));
    else if (a == "--write-days")
      daysFolder = v;
    else if (a == "--from-day")
      fromDay = static_cast<std::int32_t>(std::strtol(v, nullptr, 10));
    else
      return Usage();
    ++i;
  }
  // strtol gives 0 for text that is no number, so such a --from-day is turned down here too.
  // Starting later than day 1 needs a folder to take that day's start from.
  if (fromDay < 1 || fromDay > career::SeasonDays || (fromDay > 1 && daysFolder.empty())) return Usage();
  if (!daysFolder.empty()) return WriteDays(options, daysFolder, fromDay);
  // A folder of its own, so that two runs never share a season.
  const std::optional<std::filesystem::path> fresh = FreshFolder();
  if (!fresh) {
    std::fprintf(stderr, "lomberhal_career_player: no temporary folder\n");
    return 1;
  }
  const std::filesystem::path data = *fresh;
  options.dataDir = data;

  const auto started = std::chrono::steady_clock::now();
  bool played = false;
  {
    // The inner block ends the player and the career before the season file is read below. The
    // career works through the player, so it is declared second and destroyed first.
    career::Player player(options);
    career::Career career(player);
    // Being set is enough to have each move printed: the variable's value is not looked at.
    if (std::getenv("LOMBERHAL_CAREER_VERBOSE") != nullptr)
      career.onMove = [](const std::string& line) { std::printf("  %s\n", line.c_str()); };
    played = career.PlaySeason(lastDay, [&player](const Season& s) {
      player.Shot("dag-" + std::to_string(s.Finished ? s.Day : s.Day - 1));
      std::printf("%s %d closed: cash %d, loan %d, reputation %d, completed %d\n", s.Finished ? "season, day" : "day",
                  s.Finished ? s.Day : s.Day - 1, s.Cash, s.Loan, s.Reputation, s.Completed());
    });
    player.Shot("uitslag");
    // A reference into the career, so it has to be printed before the block closes.
    const career::CareerTally& t = career.Tally();
    std::printf("quotes %d, bookings %d, productions %d, handovers %d, returns %d, invoices %d, hires %d, "
                "purchases %d, expansions %d, failed moves %d\n%s",
                t.quotes, t.bookings, t.productions, t.handovers, t.returns, t.invoices, t.hires, t.purchases,
                t.expansions, t.failedMoves, career.Log().c_str());
  }
  const FilePreferences file(data / "preferences.json");
  // The verdict comes from the season as saved on disk, not from what the player believes it did.
  // A slot that gives no season counts as not won.
  const std::optional<Season> end = ReadSlot(file, Slot);
  const auto text = file.GetString(Slot);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("played %s, won %s, %.1f s\nseason hash: %s\n", played ? "to the end" : "not to the end",
              end && end->Won() ? "yes" : "no", seconds, text ? Hex64(Fnv1a64(*text)).c_str() : "none");
  std::filesystem::remove_all(data);
  // Only a won season gives 0. `played` is printed but does not count: a run played to its last
  // day without a win still exits with 1.
  return end && end->Won() ? 0 : 1;
}
