// Saves written on the store's own writer thread: complete only once the
// folder flush returned, newer texts replacing one not yet begun, a failed
// write reported (the stores' own texts) with nothing lost, and the end of
// a store, its lock given up, waiting for the last save. A hook on the
// writer thread stands in for a slow disk.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "numbered_season.h"
#include "store/background_save.h"
#include "store/garage_slot.h"
#include "store/season_keeper.h"
#include "store/season_store.h"
#include "store_fixtures.h"

namespace lomberhal {
namespace {

using testing::NumberedSeason;
using testing::TempDir;

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The writer thread's hook: each write waits until let through, and says
// when one has begun.
std::atomic<bool> letThrough{true};
std::atomic<int> begun{0};
void Gate() {
  ++begun;
  while (!letThrough.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
// A slow disk: each write begins a fifth of a second late.
void SlowDisk() { std::this_thread::sleep_for(std::chrono::milliseconds(200)); }

class BackgroundSaveTest : public ::testing::Test {
 protected:
  void TearDown() override {
    letThrough = true;
    store::BackgroundSave::SetBeforeEachWrite(nullptr);
  }
  void Hold() {
    letThrough = false;
    begun = 0;
    store::BackgroundSave::SetBeforeEachWrite(Gate);
  }
  static void WaitUntilBegun(int writes) {
    while (begun.load() < writes) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  TempDir dir_;
};

TEST_F(BackgroundSaveTest, ASaveIsCompleteOnlyOnceItsFileAndFolderAreFlushed) {
  store::StoredFile file(dir_ / "stand.json");
  store::BackgroundSave writer(file);
  Hold();
  writer.Save("een");
  WaitUntilBegun(1);
  EXPECT_TRUE(writer.Pending());
  EXPECT_FALSE(writer.Outcome(false).has_value()) << "nothing has ended yet";
  EXPECT_FALSE(std::filesystem::exists(file.File()));
  letThrough = true;
  EXPECT_EQ(writer.Outcome(true), 0);
  EXPECT_FALSE(writer.Pending());
  EXPECT_EQ(Contents(file.File()), "een");
  EXPECT_FALSE(std::filesystem::exists(file.Temporary()));
  EXPECT_FALSE(writer.Outcome(true).has_value()) << "each outcome is taken once";
}

TEST_F(BackgroundSaveTest, ATextNotYetBegunMakesWayForANewerOne) {
  store::StoredFile file(dir_ / "stand.json");
  store::BackgroundSave writer(file);
  writer.Save("een");
  ASSERT_EQ(writer.Outcome(true), 0);
  Hold();
  writer.Save("twee");  // begins, and waits at the gate
  WaitUntilBegun(1);
  writer.Save("drie");  // waits for its turn ...
  writer.Save("vier");  // ... and gives it to this one, which holds all of it
  letThrough = true;
  EXPECT_EQ(writer.Outcome(true), 0);
  EXPECT_EQ(begun.load(), 2) << "two writes, not three";
  EXPECT_EQ(Contents(file.File()), "vier");
  EXPECT_EQ(Contents(file.Backup()), "twee");
}

TEST_F(BackgroundSaveTest, AFailedWriteIsReportedTheOldFilesStayAndTheNextSaveWritesAll) {
  store::StoredFile file(dir_ / "stand.json");
  store::BackgroundSave writer(file);
  writer.Save("een");
  ASSERT_EQ(writer.Outcome(true), 0);
  std::filesystem::create_directory(file.Backup());  // a folder where the backup must go
  writer.Save("twee");
  EXPECT_EQ(writer.Outcome(true), EISDIR);
  EXPECT_EQ(Contents(file.File()), "een");
  std::filesystem::remove(file.Backup());
  writer.Save("drie");
  EXPECT_EQ(writer.Outcome(true), 0);
  EXPECT_EQ(Contents(file.File()), "drie");
  EXPECT_EQ(Contents(file.Backup()), "een");
}

TEST_F(BackgroundSaveTest, TheSeasonStoreSaysWhatWentWrongAndGivesUpItsLockOnlyAfterTheLastSave) {
  {
    SeasonStore store(dir_.path());
    store.Save(NumberedSeason(1));
    ASSERT_EQ(store.Message(), "");
    std::filesystem::create_directory(dir_ / "seizoen.xml.bak");
    store.SaveInBackground(NumberedSeason(2));
    EXPECT_EQ(store.Message(), "") << "nothing known before the write ends";
    EXPECT_TRUE(store.TakeOutcome(true));
    EXPECT_EQ(store.Message(), "Opslaan mislukt. Een map of bestand met dezelfde naam zit in de weg.");
    EXPECT_EQ(store.Read(dir_ / "seizoen.xml")->Cash, NumberedSeason(1).Cash);
    std::filesystem::remove(dir_ / "seizoen.xml.bak");

    store::BackgroundSave::SetBeforeEachWrite(SlowDisk);
    store.SaveInBackground(NumberedSeason(3));
    store.Dispose();  // waits for the save, then lets go of the lock
    EXPECT_EQ(store.Message(), "");
    SeasonStore second(dir_.path());
    EXPECT_EQ(second.Message(), "") << "the lock was free";
    EXPECT_EQ(second.Load().Cash, NumberedSeason(3).Cash);
  }
  // A store's end waits as well.
  {
    SeasonStore store(dir_.path());
    store.SaveInBackground(NumberedSeason(4));
  }
  SeasonStore after(dir_.path());
  EXPECT_EQ(after.Load().Cash, NumberedSeason(4).Cash);
}

TEST_F(BackgroundSaveTest, TheSlotIsFlushedBehindTheGameAndReadBackWhole) {
  const std::filesystem::path file = dir_ / "preferences.json";
  {
    FilePreferences prefs(file);
    SlotKeeper keeper(prefs);
    keeper.Load(1);
    keeper.SaveInBackground(NumberedSeason(1));
    EXPECT_TRUE(keeper.TakeOutcome(true));
    EXPECT_EQ(keeper.Message(), "");
    // A failing write: the slot in memory keeps the season, the disk the one before.
    std::filesystem::create_directory(dir_ / "preferences.json.bak");
    keeper.SaveInBackground(NumberedSeason(2));
    EXPECT_TRUE(keeper.TakeOutcome(true));
    EXPECT_EQ(keeper.Message(), "Je apparaat kon de voortgang niet opslaan.");
    EXPECT_EQ(ReadSlot(prefs, Slot)->Cash, NumberedSeason(2).Cash);
    EXPECT_EQ(ReadSlot(FilePreferences(file), Slot)->Cash, NumberedSeason(1).Cash);
    std::filesystem::remove(dir_ / "preferences.json.bak");
    // The next save writes it all; the end of the preferences waits for it.
    store::BackgroundSave::SetBeforeEachWrite(SlowDisk);
    keeper.SaveInBackground(NumberedSeason(3));
    EXPECT_EQ(keeper.Message(), "Je apparaat kon de voortgang niet opslaan.") << "until the write has ended";
  }
  const FilePreferences reopened(file);
  EXPECT_EQ(ReadSlot(reopened, Slot)->Cash, NumberedSeason(3).Cash);
  EXPECT_EQ(ReadSlot(reopened, PreviousSlot)->Cash, NumberedSeason(2).Cash);
}

TEST_F(BackgroundSaveTest, AFlushAtOnceWaitsForTheOneOnItsWay) {
  const std::filesystem::path file = dir_ / "preferences.json";
  FilePreferences prefs(file);
  prefs.SetInt("Lomberhal.Schermstand", 1);
  store::BackgroundSave::SetBeforeEachWrite(SlowDisk);
  ASSERT_TRUE(prefs.FlushInBackground());
  prefs.SetInt("Lomberhal.Schermstand", 2);
  EXPECT_TRUE(prefs.Flush());
  EXPECT_EQ(FilePreferences(file).GetInt("Lomberhal.Schermstand"), 2) << "written after, never under, the other";
  EXPECT_FALSE(prefs.FlushOutcome(false).has_value());
}

}  // namespace
}  // namespace lomberhal
