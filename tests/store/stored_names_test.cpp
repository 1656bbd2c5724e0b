// Stored names that fight back, on a real file system: a folder standing at
// each temporary name, at the stored names themselves and at the lock, fresh
// temporary names left by an earlier run, and a damaged file with no backup
// yet, which must be kept, not written over. On every system.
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
using testing::ReadBytes;
using testing::Snapshot;
using testing::TempDir;
using testing::WriteBytes;

constexpr const char* kLocked = "Opslaan niet beschikbaar. Controleer of het spel al openstaat.";
constexpr const char* kBlocked = "Opslaan mislukt. Een map of bestand met dezelfde naam zit in de weg.";

std::string CashOf(const std::optional<Season>& s) { return s ? std::to_string(s->Cash) : "(none)"; }

// ---- Folders in the way --------------------------------------------------------------

// A folder with a file of the player's inside: nothing can remove it, and
// nothing may.
void PlantFolder(const std::filesystem::path& at) {
  std::filesystem::create_directory(at);
  WriteBytes(at / "foto.jpg", "jpeg");
}
bool FolderIntact(const std::filesystem::path& at) { return ReadBytes(at / "foto.jpg") == "jpeg"; }

// The fresh names a save wrote through, still lying about.
std::vector<std::string> FreshLeftovers(const std::filesystem::path& dir, const std::string& stem) {
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(stem) && !std::filesystem::is_directory(entry.path())) {
      const std::string tail = name.substr(stem.size());
      if (tail != "" && tail != ".bak" && tail != ".lock" && tail != ".damaged") left.push_back(name);
    }
  }
  return left;
}

struct Blocked {
  const char* suffix;
  bool earlierSave;  // a main file exists already (the backup's temporary name needs one)
};
constexpr Blocked kTemporaryNames[] = {{".tmp", false}, {".tmp", true}, {".bak.tmp", true}};

TEST(FolderInTheWay, AtTheSeasonsTemporaryNamesTheSaveWritesThroughAFreshName) {
  for (const Blocked& blocked : kTemporaryNames) {
    SCOPED_TRACE(std::string("a folder at seizoen.xml") + blocked.suffix +
                 (blocked.earlierSave ? " beside a season" : " on the first start"));
    TempDir dir;
    if (blocked.earlierSave) {
      SeasonStore store(dir.path());
      store.Save(NumberedSeason(1));
      ASSERT_EQ(store.Message(), "");
    }
    const auto at = dir / (std::string("seizoen.xml") + blocked.suffix).c_str();
    PlantFolder(at);
    {
      SeasonStore store(dir.path());
      const Season loaded = store.Load(7);
      EXPECT_EQ(store.Message(), "");
      store.Save(NumberedSeason(2));
      EXPECT_EQ(store.Message(), "");
      store.Save(NumberedSeason(3));
      EXPECT_EQ(store.Message(), "");
      EXPECT_EQ(CashOf(store.Read(dir / "seizoen.xml")), std::to_string(NumberedSeason(3).Cash));
      EXPECT_EQ(CashOf(store.Read(dir / "seizoen.xml.bak")), std::to_string(NumberedSeason(2).Cash));
      (void)loaded;
    }
    EXPECT_TRUE(FolderIntact(at));
    EXPECT_EQ(FreshLeftovers(dir.path(), "seizoen.xml"), std::vector<std::string>{});
  }
}

TEST(FolderInTheWay, AtThePreferencesTemporaryNamesTheFlushWritesThroughAFreshName) {
  for (const Blocked& blocked : kTemporaryNames) {
    SCOPED_TRACE(std::string("a folder at preferences.json") + blocked.suffix);
    TempDir dir;
    const auto file = dir / "preferences.json";
    if (blocked.earlierSave) {
      FilePreferences prefs(file);
      ASSERT_TRUE(WriteSlot(prefs, NumberedSeason(1)));
    }
    const auto at = dir / (std::string("preferences.json") + blocked.suffix).c_str();
    PlantFolder(at);
    {
      FilePreferences prefs(file);
      SlotKeeper keeper(prefs);
      keeper.Load(1);
      keeper.Save(NumberedSeason(2));
      EXPECT_EQ(keeper.Message(), "");
      keeper.Save(NumberedSeason(3));
      EXPECT_EQ(keeper.Message(), "");
    }
    EXPECT_EQ(CashOf(ReadSlot(FilePreferences(file), Slot)), std::to_string(NumberedSeason(3).Cash));
    EXPECT_EQ(CashOf(ReadSlot(FilePreferences(dir / "preferences.json.bak"), Slot)),
              std::to_string(NumberedSeason(2).Cash));
    EXPECT_TRUE(FolderIntact(at));
    EXPECT_EQ(FreshLeftovers(dir.path(), "preferences.json"), std::vector<std::string>{});
  }
}

// A run cut off while it wrote through a fresh name leaves that file; the
// next copy to take the lock clears it, and nothing else.
TEST(FolderInTheWay, FreshNamesLeftByAnEarlierRunGoAtTheNextStart) {
  TempDir dir;
  {
    SeasonStore store(dir.path());
    store.Save(NumberedSeason(1));
  }
  const char* leftovers[] = {"seizoen.xml.tmp.a1b2c3", "seizoen.xml.bak.tmp.zz9zz9",
                             "seizoen.xml.damaged.tmp.000000"};
  const char* kept[] = {"seizoen.xml.tmp.a1b2c",      "seizoen.xml.tmp.a1b2c3d", "seizoen.xml.tmp.a1-2c3",
                        "seizoen.xml.tmpxa1b2c3", "brief.tmp.a1b2c3"};
  {
    // Planted while another copy holds the lock: this copy leaves them
    // alone, since they could be the other one's save in progress.
    Child holder({"hold", dir.path().string()});
    ASSERT_EQ(holder.ReadLine(), "-");
    for (const char* name : leftovers) WriteBytes(dir / name, "half a season");
    for (const char* name : kept) WriteBytes(dir / name, "not ours");
    PlantFolder(dir / "seizoen.xml.tmp.qwerty");
    SeasonStore second(dir.path());
    EXPECT_EQ(second.Message(), kLocked);
    for (const char* name : leftovers) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
  }
  SeasonStore store(dir.path());
  EXPECT_EQ(store.Message(), "");
  for (const char* name : leftovers) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
  for (const char* name : kept) EXPECT_EQ(ReadBytes(dir / name), "not ours") << name;
  EXPECT_TRUE(FolderIntact(dir / "seizoen.xml.tmp.qwerty"));

  // The preferences clear theirs once they are taken for writing.
  WriteBytes(dir / "preferences.json.tmp.abcdef", "half a slot");
  FilePreferences reader(dir / "preferences.json");
  EXPECT_TRUE(std::filesystem::exists(dir / "preferences.json.tmp.abcdef"));
  EXPECT_EQ(reader.HoldForWriting(), "");
  EXPECT_FALSE(std::filesystem::exists(dir / "preferences.json.tmp.abcdef"));
}

// Where no fresh name can help, the save fails and says what is in the way,
// and the files stay as they were.
TEST(FolderInTheWay, AtAStoredNameTheSaveSaysSoAndChangesNothing) {
  for (const char* name : {"seizoen.xml", "seizoen.xml.bak"}) {
    SCOPED_TRACE(std::string("a folder at ") + name);
    TempDir dir;
    {
      SeasonStore store(dir.path());
      store.Save(NumberedSeason(1));
      store.Save(NumberedSeason(2));
    }
    std::filesystem::remove_all(dir / name);
    PlantFolder(dir / name);
    const auto before = Snapshot(dir.path());
    SeasonStore store(dir.path());
    store.Load(7);
    store.Save(NumberedSeason(3));
    EXPECT_EQ(store.Message(), kBlocked);
    EXPECT_EQ(Snapshot(dir.path()), before);
    EXPECT_EQ(FreshLeftovers(dir.path(), "seizoen.xml"), std::vector<std::string>{});
  }
  // At the lock, or a file where the folder should be: nothing is written.
  TempDir dir;
  PlantFolder(dir / "seizoen.xml.lock");
  SeasonStore locked(dir.path());
  EXPECT_EQ(locked.Message(), kBlocked);
  locked.Load(7);
  EXPECT_EQ(locked.Message(), kBlocked);
  EXPECT_FALSE(std::filesystem::exists(dir / "seizoen.xml"));
  WriteBytes(dir / "bestand", "x");
  SeasonStore nested(dir / "bestand" / "seizoenen");
  EXPECT_EQ(nested.Message(), kBlocked);
}

// ---- A damaged file with no backup yet ---------------------------------------------

const char* const kDamage = "{\"Lomberhal.Garage.v1\": \"<Season><Day>3</Day";

TEST(DamagedFile, TheSeasonFileReadAndRefusedIsKeptBeforeTheNewSeasonIsSaved) {
  TempDir dir;
  {
    SeasonStore store(dir.path());
    store.Save(NumberedSeason(1));  // exactly one save: no backup yet
  }
  ASSERT_FALSE(std::filesystem::exists(dir / "seizoen.xml.bak"));
  const std::string good = ReadBytes(dir / "seizoen.xml");
  const std::string damaged = good.substr(0, good.size() / 2);
  WriteBytes(dir / "seizoen.xml", damaged);
  {
    SeasonStore store(dir.path());
    const Season fresh = store.Load(7);  // a new season, saved at once
    EXPECT_EQ(store.Message(), "");
    EXPECT_TRUE(Identical(*store.Read(dir / "seizoen.xml"), fresh));
    EXPECT_EQ(ReadBytes(dir / "seizoen.xml.damaged"), damaged);
    EXPECT_FALSE(std::filesystem::exists(dir / "seizoen.xml.bak"));  // the damaged file is no backup
    store.Save(NumberedSeason(2));
    EXPECT_TRUE(Identical(*store.Read(dir / "seizoen.xml.bak"), fresh));
    EXPECT_EQ(ReadBytes(dir / "seizoen.xml.damaged"), damaged);  // later saves leave it
  }
  // The newest damaged file is the one kept.
  WriteBytes(dir / "seizoen.xml", "kapot");
  WriteBytes(dir / "seizoen.xml.bak", "ook kapot");
  {
    SeasonStore store(dir.path());
    store.Load(8);
    EXPECT_EQ(ReadBytes(dir / "seizoen.xml.damaged"), "kapot");
    EXPECT_EQ(ReadBytes(dir / "seizoen.xml.bak"), "ook kapot");
  }
  // A refused backup beside no main file is kept before a save could copy
  // a good file over it.
  std::filesystem::remove(dir / "seizoen.xml");
  SeasonStore store(dir.path());
  store.Load(9);
  EXPECT_EQ(ReadBytes(dir / "seizoen.xml.damaged"), "ook kapot");
  EXPECT_FALSE(std::filesystem::exists(dir / "seizoen.xml.bak"));
  store.Save(NumberedSeason(3));
  EXPECT_EQ(ReadBytes(dir / "seizoen.xml.damaged"), "ook kapot");
}

TEST(DamagedFile, ThePreferencesReadAndRefusedAreKeptBeforeTheFirstSaveWritesOverThem) {
  TempDir dir;
  const auto file = dir / "preferences.json";
  {
    FilePreferences prefs(file);
    ASSERT_TRUE(WriteSlot(prefs, NumberedSeason(1)));  // exactly one save: no backup yet
  }
  ASSERT_FALSE(std::filesystem::exists(dir / "preferences.json.bak"));
  WriteBytes(file, kDamage);
  {
    FilePreferences prefs(file);
    SlotKeeper keeper(prefs);
    const Season fresh = keeper.Load(7);  // a new season; nothing is written yet
    EXPECT_EQ(fresh.Cash, Season::New(7).Cash);
    EXPECT_EQ(ReadBytes(file), kDamage);
    keeper.Save(fresh);
    EXPECT_EQ(keeper.Message(), "");
    EXPECT_EQ(ReadBytes(dir / "preferences.json.damaged"), kDamage);
    EXPECT_FALSE(std::filesystem::exists(dir / "preferences.json.bak"));
    EXPECT_TRUE(Identical(*ReadSlot(FilePreferences(file), Slot), fresh));
    keeper.Save(NumberedSeason(2));
    EXPECT_EQ(ReadBytes(dir / "preferences.json.damaged"), kDamage);
    EXPECT_TRUE(Identical(*ReadSlot(FilePreferences(dir / "preferences.json.bak"), Slot), fresh));
  }
  // A refused backup beside no main file is kept as well.
  std::filesystem::remove(file);
  WriteBytes(dir / "preferences.json.bak", "[1, 2");
  FilePreferences prefs(file);
  prefs.SetInt("Lomberhal.Schermstand", 1);
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(ReadBytes(dir / "preferences.json.damaged"), "[1, 2");
}

}  // namespace
}  // namespace lomberhal
