// lomberhal_career_player: plays a whole garage career by input in an
// offscreen window and says how it went.
//   lomberhal_career_player [--seed N] [--size WxH] [--out DIR] [--last-day D]
// Screenshots of each closed day and of the result go to DIR (default
// career_shots). Exits 0 when the season was won.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "career.h"
#include "store/garage_slot.h"
#include "store/text_hash.h"

namespace {

// Exit code 2 marks a bad command line, apart from the 1 that main returns for a missing folder or
// a season not won.
int Usage() {
  std::fprintf(stderr, "lomberhal_career_player [--seed N] [--size WxH] [--out DIR] [--last-day D]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lomberhal;
  career::PlayerOptions options;
  options.assetsDir = LOMBERHAL_ASSETS_DIR;
  options.shotsDir = "career_shots";
  std::int32_t lastDay = 14;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    // Each option needs a value, so a last word standing alone ends in the usage text, whatever it
    // is.
    if (v == nullptr) return Usage();
    if (a == "--seed")
      options.seed = static_cast<std::int32_t>(std::strtol(v, nullptr, 10));
    else if (a == "--size" && std::sscanf(v, "%dx%d", &options.width, &options.height) == 2)
      ;
    else if (a == "--out")
      options.shotsDir = v;
    else if (a == "--last-day")
      lastDay = static_cast<std::int32_t>(std::strtol(v, nullptr, 10));
    else
      return Usage();
    // Steps over the value just used, and the loop's own step then reaches the next option:
    // `--seed 7 --out shots` is read at i = 1 and i = 3.
    ++i;
  }
  // A folder of its own, so that two runs never share a season.
  std::string pattern = (std::filesystem::temp_directory_path() / "lomberhal-career-XXXXXX").string();
  // mkdtemp writes the folder's real name over the six X's in place, so `pattern` must be writable
  // and is only copied to `data` afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::fprintf(stderr, "lomberhal_career_player: no temporary folder\n");
    return 1;
  }
  const std::filesystem::path data = pattern;
  options.dataDir = data;

  const auto started = std::chrono::steady_clock::now();
  // Kept outside the block, whose end destroys the career and then the player it works on, before
  // the season file is read and its folder removed.
  bool played = false;
  {
    career::Player player(options);
    career::Career career(player);
    if (std::getenv("LOMBERHAL_CAREER_VERBOSE") != nullptr)
      career.onMove = [](const std::string& line) { std::printf("  %s\n", line.c_str()); };
    played = career.PlaySeason(lastDay, [&player](const Season& s) {
      // An unfinished season already stands on the next day here: Day 5 gives dag-4, while a
      // season finished on Day 14 gives dag-14.
      player.Shot("dag-" + std::to_string(s.Finished ? s.Day : s.Day - 1));
      std::printf("%s %d closed: cash %d, loan %d, reputation %d, completed %d\n", s.Finished ? "season, day" : "day",
                  s.Finished ? s.Day : s.Day - 1, s.Cash, s.Loan, s.Reputation, s.Completed());
    });
    player.Shot("uitslag");
    const career::CareerTally& t = career.Tally();
    std::printf("quotes %d, bookings %d, productions %d, handovers %d, returns %d, invoices %d, hires %d, "
                "purchases %d, expansions %d, failed moves %d\n%s",
                t.quotes, t.bookings, t.productions, t.handovers, t.returns, t.invoices, t.hires, t.purchases,
                t.expansions, t.failedMoves, career.Log().c_str());
  }
  const FilePreferences file(data / "preferences.json");
  const std::optional<Season> end = ReadSlot(file, Slot);
  const auto text = file.GetString(Slot);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("played %s, won %s, %.1f s\nseason hash: %s\n", played ? "to the end" : "not to the end",
              end && end->Won() ? "yes" : "no", seconds, text ? Hex64(Fnv1a64(*text)).c_str() : "none");
  std::filesystem::remove_all(data);
  // The saved season decides, not `played`: a slot that yields no season counts as not won.
  return end && end->Won() ? 0 : 1;
}
