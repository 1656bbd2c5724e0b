// A second copy of the game and a game without a data folder, on a real
// file system: two garages on one preferences file (a second process holds
// its lock), a desk and a garage on one folder, and stores given no folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbered_season.h"
#include "store/garage_slot.h"
#include "store/season_keeper.h"
#include "store/season_store.h"
#include "store_fixtures.h"

namespace lomberhal {
namespace {

using testing::Child;
using testing::NumberedSeason;
using testing::Snapshot;
using testing::TempDir;

constexpr const char* kLocked = "Opslaan niet beschikbaar. Controleer of het spel al openstaat.";
constexpr const char* kNoDirectoryAccess = "Deze map geeft geen schrijftoegang voor je seizoen.";

std::string CashOf(const std::optional<Season>& s) { return s ? std::to_string(s->Cash) : "(none)"; }

std::vector<std::string> Lines(Child& child, int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(child.ReadLine());
  return lines;
}

// ---- Two garages on one data folder ------------------------------------------------

class SecondGarage : public ::testing::Test {
 protected:
  void SetUp() override {
    FilePreferences prefs(File());
    ASSERT_TRUE(WriteSlot(prefs, NumberedSeason(1)));
    ASSERT_TRUE(WriteSlot(prefs, NumberedSeason(2)));
  }
  std::filesystem::path File() const { return dir_ / "preferences.json"; }
  std::string Stored() const { return std::to_string(NumberedSeason(2).Cash); }
  TempDir dir_;
};

TEST_F(SecondGarage, WhileAnotherProcessHoldsThePreferencesThisOneReadsButNeverWrites) {
  Child first({"prefs-hold", File().string()});
  ASSERT_EQ(first.ReadLine(), "-");  // the first copy runs and holds the preferences
  EXPECT_TRUE(std::filesystem::exists(dir_ / "preferences.json.lock"));
  const auto before = Snapshot(dir_.path());

  FilePreferences prefs(File());
  SlotKeeper keeper(prefs);
  const Season loaded = keeper.Load(1);
  EXPECT_EQ(std::to_string(loaded.Cash), Stored());  // reading works
  EXPECT_EQ(keeper.Message(), kLocked);              // and says so before any save
  keeper.Save(NumberedSeason(9));
  EXPECT_EQ(keeper.Message(), kLocked);
  EXPECT_FALSE(prefs.Flush());  // nor does anything else of this copy reach the file
  EXPECT_EQ(Snapshot(dir_.path()), before);

  // A third copy in a process of its own says the same and writes nothing.
  Child third({"garage", File().string()});
  EXPECT_EQ(Lines(third, 3), (std::vector<std::string>{kLocked, Stored(), kLocked}));
  EXPECT_EQ(Snapshot(dir_.path()), before);

  // Once the first copy quits, this one still does not write: it loaded a
  // season that may be older than the first copy's last save.
  first.CloseInput();
  first.Wait();
  keeper.Save(NumberedSeason(9));
  EXPECT_EQ(keeper.Message(), kLocked);
  EXPECT_EQ(Snapshot(dir_.path()), before);
  // A copy started now takes the preferences and saves.
  Child next({"garage", File().string()});
  const std::string more = std::to_string(NumberedSeason(2).Cash + 1);
  EXPECT_EQ(Lines(next, 3), (std::vector<std::string>{"-", Stored(), "-"}));
  EXPECT_EQ(CashOf(ReadSlot(FilePreferences(File()), Slot)), more);
}

TEST_F(SecondGarage, TheFirstCopyHoldsThePreferencesFromItsStartAndKeepsSaving) {
  FilePreferences prefs(File());
  SlotKeeper keeper(prefs);
  keeper.Load(1);
  EXPECT_EQ(keeper.Message(), "");
  Child second({"garage", File().string()});
  EXPECT_EQ(Lines(second, 3), (std::vector<std::string>{kLocked, Stored(), kLocked}));
  EXPECT_EQ(second.Wait(), 0);
  keeper.Save(NumberedSeason(3));
  EXPECT_EQ(keeper.Message(), "");
  EXPECT_EQ(CashOf(ReadSlot(FilePreferences(File()), Slot)), std::to_string(NumberedSeason(3).Cash));
  EXPECT_EQ(CashOf(ReadSlot(FilePreferences(File()), PreviousSlot)), Stored());
}

// The desk keeps the season file, the garage the preferences: on one folder
// neither blocks the other, whichever started first.
TEST_F(SecondGarage, ADeskAndAGarageOnOneFolderDoNotBlockEachOther) {
  for (const bool deskFirst : {true, false}) {
    SCOPED_TRACE(deskFirst ? "the desk runs first" : "the garage runs first");
    Child other(deskFirst ? std::vector<std::string>{"hold", dir_.path().string()}
                          : std::vector<std::string>{"prefs-hold", File().string()});
    ASSERT_EQ(other.ReadLine(), "-");
    if (deskFirst) {
      FilePreferences prefs(File());
      SlotKeeper keeper(prefs);
      keeper.Load(1);
      keeper.Save(NumberedSeason(4));
      EXPECT_EQ(keeper.Message(), "");
    } else {
      SeasonStore store(dir_.path());
      EXPECT_EQ(store.Message(), "");
      store.Save(NumberedSeason(5));
      EXPECT_EQ(store.Message(), "");
    }
  }
}

// ---- No folder at all ----------------------------------------------------------------

// Without a data folder the stores play without saving and say so, and
// never fall back on the folder the game was started from.
TEST(NoDataFolder, TheStoresReadNothingWriteNothingAndSaySo) {
  TempDir cwd;
  {
    SeasonStore here(cwd.path());  // a season where the game happens to be started
    here.Save(NumberedSeason(1));
  }
  const auto before = Snapshot(cwd.path());
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(cwd.path());
  {
    SeasonStore store({});
    EXPECT_EQ(store.Message(), kNoDirectoryAccess);
    const Season s = store.Load(5);
    EXPECT_TRUE(Identical(s, Season::New(5)));
    store.Save(s);
    EXPECT_EQ(store.Message(), kNoDirectoryAccess);

    FilePreferences prefs({});
    SlotKeeper keeper(prefs);
    EXPECT_TRUE(Identical(keeper.Load(5), Season::New(5)));
    EXPECT_EQ(keeper.Message(), SlotSaveProblem);
    keeper.Save(s);
    EXPECT_EQ(keeper.Message(), SlotSaveProblem);
    prefs.SetInt("Lomberhal.Schermstand", 2);
    EXPECT_FALSE(prefs.Flush());
  }
  std::filesystem::current_path(old);
  EXPECT_EQ(Snapshot(cwd.path()), before);
}

}  // namespace
}  // namespace lomberhal
