// What other programs leave next to the stored files must never hang the
// game or redirect a save: a named pipe or a link at a temporary name of the
// season or of the preferences (the new file's or the new backup's) gives way
// to a fresh file, and the file a link points to keeps its bytes. Each case
// runs in a helper process that is given a few seconds before it counts as
// hung.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "numbered_season.h"
#include "store/durable_file.h"
#include "store/garage_slot.h"
#include "store/season_store.h"
#include "store_fixtures.h"

namespace lomberhal {
namespace {

using testing::Child;
using testing::ReadBytes;
using testing::TempDir;

constexpr std::chrono::seconds kPatience{15};

// The lines a child prints, "(hung)" from the first that did not come in time.
std::vector<std::string> LinesOf(Child& child, int count) {
  std::vector<std::string> lines;
  while (static_cast<int>(lines.size()) < count) {
    const auto line = child.ReadLineWithin(kPatience);
    lines.resize(line ? lines.size() + 1 : count, "(hung)");
    if (line) lines.back() = *line;
  }
  return lines;
}

struct Neighbour {
  const char* what;
  // Puts it at `at`; `outside` is a file of the player's elsewhere.
  void (*place)(const std::filesystem::path& at, const std::filesystem::path& outside);
};

const Neighbour kNeighbours[] = {
    {"named pipe", [](const auto& at, const auto&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    {"link to a file of the player's",
     [](const auto& at, const auto& outside) { std::filesystem::create_symlink(outside, at); }},
    {"link to a missing file",
     [](const auto& at, const auto& outside) {
       std::filesystem::create_symlink(outside.parent_path() / "nergens", at);
     }},
    {"link to the full device",
     [](const auto& at, const auto&) { std::filesystem::create_symlink("/dev/full", at); }},
};

// Where a neighbour can meet a save: the temporary name on the first start
// (no main file yet) and on a later save, and the backup's temporary name,
// which only a save beside an existing file uses.
struct Place {
  const char* suffix;
  bool earlierSave;
};
constexpr Place kPlaces[] = {{".tmp", false}, {".tmp", true}, {".bak.tmp", true}};

std::string Describe(const Neighbour& neighbour, const Place& place) {
  return std::string(neighbour.what) + " at" + (place.earlierSave ? " " : " first ") + place.suffix;
}

class NeighbourTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteBytes(Outside(), kPlayersBytes); }
  std::filesystem::path Outside() const { return elsewhere_ / "brief.txt"; }
  void ExpectOutsideUntouched() const {
    EXPECT_EQ(ReadBytes(Outside()), kPlayersBytes);
    EXPECT_FALSE(std::filesystem::exists(elsewhere_ / "nergens"));
  }
  // Runs `body` for every neighbour at every place, each in an empty folder.
  template <class Body>
  void EachCase(Body body) {
    for (const Place& place : kPlaces) {
      for (const Neighbour& neighbour : kNeighbours) {
        SCOPED_TRACE(Describe(neighbour, place));
        std::filesystem::remove_all(dir_.path());
        std::filesystem::create_directory(dir_.path());
        body(place, neighbour);
      }
    }
  }
  static bool IsRegularFile(const std::filesystem::path& file) {
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(file));
  }
  static constexpr const char* kPlayersBytes = "Beste Daan, hierbij de offerte.\n";
  TempDir dir_, elsewhere_;
};

TEST_F(NeighbourTest, AtTheSeasonsTemporaryNamesGivesWayOnTheFirstStartAndOnASave) {
  EachCase([&](const Place& place, const Neighbour& neighbour) {
    if (place.earlierSave) {
      SeasonStore store(dir_.path());
      store.Save(testing::NumberedSeason(4));
      ASSERT_EQ(store.Message(), "");
    }
    const auto at = store::WithSuffix(dir_ / "seizoen.xml", place.suffix);
    neighbour.place(at, Outside());

    Child game({"play", dir_.path().string()});
    const auto lines = LinesOf(game, 4);
    EXPECT_EQ(lines[0], "-");
    EXPECT_EQ(lines[1], "-");
    if (place.earlierSave) {
      EXPECT_EQ(lines[2], std::to_string(testing::kNumberedBase + 4));
    }
    EXPECT_EQ(lines[3], "-");
    game.Kill();

    ExpectOutsideUntouched();
    EXPECT_TRUE(IsRegularFile(dir_ / "seizoen.xml"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(at)));
    SeasonStore store(dir_.path());
    const auto saved = store.Read(dir_ / "seizoen.xml");
    EXPECT_EQ(saved ? std::to_string(saved->Cash) : "(nothing)", lines[2]);
    if (place.earlierSave) {
      EXPECT_TRUE(IsRegularFile(dir_ / "seizoen.xml.bak"));
      EXPECT_TRUE(store.Read(dir_ / "seizoen.xml.bak").has_value());
    }
  });
}

TEST_F(NeighbourTest, AtThePreferencesTemporaryNamesGivesWayOnFlush) {
  const auto file = dir_ / "preferences.json";
  EachCase([&](const Place& place, const Neighbour& neighbour) {
    if (place.earlierSave) {
      FilePreferences prefs(file);
      prefs.SetInt("Lomberhal.Schermstand", 2);
      ASSERT_TRUE(prefs.Flush());
    }
    const auto at = store::WithSuffix(file, place.suffix);
    neighbour.place(at, Outside());

    Child game({"prefs", file.string()});
    EXPECT_EQ(LinesOf(game, 2), (std::vector<std::string>{"-", "flushed"}));
    game.Kill();

    ExpectOutsideUntouched();
    EXPECT_TRUE(IsRegularFile(file));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(at)));
    EXPECT_EQ(FilePreferences(file).GetInt("Lomberhal.Schermstand"), 1);
    if (place.earlierSave) {
      EXPECT_TRUE(IsRegularFile(dir_ / "preferences.json.bak"));
      EXPECT_EQ(FilePreferences(dir_ / "preferences.json.bak").GetInt("Lomberhal.Schermstand"), 2);
    }
  });
}

}  // namespace
}  // namespace lomberhal
