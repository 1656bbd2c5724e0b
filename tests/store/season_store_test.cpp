// The season file store on a real file system: first start, backups, the
// fall-backs for damaged files, and every row of the failure table with a
// real second process, a really full disk and really missing rights.
#include <gtest/gtest.h>
#ifndef _WIN32  // the FIFO, tmpfs and uid cases are POSIX's own
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#endif

#include <algorithm>
#include <map>
#include <optional>

#include "store/season_document.h"
#include "store/season_store.h"
#include "store_fixtures.h"
#ifndef _WIN32  // strace
#include "traced_save.h"
#endif

namespace lomberhal {
namespace {

using testing::Child;
using testing::FilledSeason;
using testing::ReadBytes;
using testing::Snapshot;
using testing::TempDir;
using testing::WriteBytes;

constexpr const char* kLocked = "Opslaan niet beschikbaar. Controleer of het spel al openstaat.";
constexpr const char* kNoDirectoryAccess = "Deze map geeft geen schrijftoegang voor je seizoen.";
constexpr const char* kDiskProblem = "Opslaan mislukt. Controleer de opslagruimte.";
constexpr const char* kNoWriteRights = "Opslaan mislukt. Controleer de schrijfrechten.";

Season Numbered(std::int32_t cash) {
  Season s = FilledSeason();
  s.Cash = cash;
  return s;
}


class SeasonStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path Main() const { return dir_ / "seizoen.xml"; }
  std::filesystem::path Backup() const { return dir_ / "seizoen.xml.bak"; }
  // Leaves a main file and a backup written by the store itself.
  void SaveTwice(const Season& older, const Season& newer) {
    SeasonStore store(dir_.path());
    store.Save(older);
    store.Save(newer);
    ASSERT_EQ(store.Message(), "");
  }
  TempDir dir_;
};

TEST_F(SeasonStoreTest, FirstStartCreatesAndSavesANewSeason) {
  const auto nested = dir_.path() / "a" / "b";
  SeasonStore store(nested);
  const Season s = store.Load();
  EXPECT_EQ(store.Message(), "");
  EXPECT_EQ(s.Day, 1);
  EXPECT_EQ(s.Version, 1);
  ASSERT_TRUE(std::filesystem::exists(nested / "seizoen.xml"));
  EXPECT_FALSE(std::filesystem::exists(nested / "seizoen.xml.bak"));
  EXPECT_FALSE(std::filesystem::exists(nested / "seizoen.xml.tmp"));
  EXPECT_TRUE(std::filesystem::exists(nested / "seizoen.xml.lock"));
  const auto stored = store.Read(nested / "seizoen.xml");
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(Identical(*stored, s));
}

TEST_F(SeasonStoreTest, EachSaveKeepsThePreviousDocumentAsTheBackup) {
  SeasonStore store(dir_.path());
  store.Save(Numbered(1));
  const std::string first = ReadBytes(Main());
  store.Save(Numbered(2));
  EXPECT_EQ(ReadBytes(Backup()), first);
  store.Save(Numbered(3));
  EXPECT_EQ(store.Read(Backup())->Cash, 2);
  EXPECT_EQ(store.Load().Cash, 3);
  EXPECT_EQ(ReadBytes(Main()), store::SeasonToXml(Numbered(3)));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "seizoen.xml.tmp"));
}

TEST_F(SeasonStoreTest, PlayedSeasonsComeBackFieldByField) {
  SeasonStore store(dir_.path());
  for (const Season& played : testing::PlayedSeasons()) {
    store.Save(played);
    ASSERT_EQ(store.Message(), "");
    EXPECT_TRUE(Identical(store.Load(), played));
  }
}

TEST_F(SeasonStoreTest, DamagedMainFileFallsBackToTheBackupWhichTheNextSaveKeeps) {
  const std::string good = store::SeasonToXml(Numbered(7));
  auto variant = [&](const std::string& from, const std::string& to) {
    std::string doc = good;
    doc.replace(doc.find(from), from.size(), to);
    return doc;
  };
  const std::pair<const char*, std::string> damaged[] = {
      {"garbage", "\x01\x02 not a season"},
      {"cut off", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"version 2", variant("<Version>1</Version>", "<Version>2</Version>")},
      {"day 0", variant("<Day>14</Day>", "<Day>0</Day>")},
      {"day 15", variant("<Day>14</Day>", "<Day>15</Day>")},
      {"stock of two", variant("<Stock>\n    <int>2</int>\n", "<Stock>\n")},
      {"kit of zeros", variant("<int>2</int>\n        <int>1</int>\n        <int>0</int>\n      </Kit>",
                               "<int>0</int>\n        <int>0</int>\n        <int>0</int>\n      </Kit>")},
      {"kit with -1",
       variant("<int>2</int>\n        <int>1</int>\n", "<int>2</int>\n        <int>-1</int>\n")},
      {"document type", variant("<?xml version=\"1.0\" encoding=\"utf-8\"?>",
                                "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE Season>")},
  };
  for (const auto& [what, bytes] : damaged) {
    SCOPED_TRACE(what);
    std::filesystem::remove(Main());
    std::filesystem::remove(Backup());
    SaveTwice(Numbered(6), Numbered(7));
    const std::string backup = ReadBytes(Backup());
    WriteBytes(Main(), bytes);
    SeasonStore store(dir_.path());
    const Season loaded = store.Load();
    EXPECT_EQ(loaded.Cash, 6);            // the backup's season
    EXPECT_EQ(ReadBytes(Main()), bytes);  // loading writes nothing
    store.Save(Numbered(8));
    EXPECT_EQ(store.Message(), "");
    EXPECT_EQ(ReadBytes(Backup()), backup);  // the damaged file did not become the backup
    EXPECT_EQ(store.Read(Main())->Cash, 8);
    store.Save(Numbered(9));  // from now on saving is ordinary again
    EXPECT_EQ(store.Read(Backup())->Cash, 8);
  }
}

TEST_F(SeasonStoreTest, MissingMainFileFallsBackToTheBackupWithoutWriting) {
  SaveTwice(Numbered(1), Numbered(2));
  std::filesystem::remove(Main());
  SeasonStore store(dir_.path());
  EXPECT_EQ(store.Load().Cash, 1);
  EXPECT_FALSE(std::filesystem::exists(Main()));
}

TEST_F(SeasonStoreTest, BothFilesDamagedGiveANewSeasonSavedAtOnce) {
  WriteBytes(Main(), "<Season><Day>99</Day></Season>");
  WriteBytes(Backup(), "kapot");
  SeasonStore store(dir_.path());
  const Season s = store.Load();
  EXPECT_EQ(store.Message(), "");
  EXPECT_EQ(s.Day, 1);
  const auto stored = store.Read(Main());
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(Identical(*stored, s));
  EXPECT_EQ(ReadBytes(Backup()), "kapot");  // the damaged main was discarded, not kept
}

#ifndef _WIN32
TEST_F(SeasonStoreTest, ReadRefusesWhatIsNoDocumentFile) {
  SeasonStore store(dir_.path());
  EXPECT_FALSE(store.Read(dir_ / "missing.xml").has_value());
  EXPECT_FALSE(store.Read(dir_.path()).has_value());
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(store.Read(dir_ / "pipe").has_value());  // and does not hang
  // Far beyond the limit; refused after reading only its first four million
  // characters (a sparse file: its zero bytes would not even be a document).
  {
    std::ofstream big(dir_ / "big.xml");
    big << "<Season>";
  }
  std::filesystem::resize_file(dir_ / "big.xml", 8ull << 30);
  EXPECT_FALSE(store.Read(dir_ / "big.xml").has_value());
}
#endif

TEST_F(SeasonStoreTest, ReadRefusesAnOversizedDocumentOnDisk) {
  std::string doc = store::SeasonToXml(Season{});
  const std::string pad = "<Pad>" + std::string(store::MaxDocumentCharacters, 'x') + "</Pad>";
  doc.insert(doc.find("</Season>"), pad);
  WriteBytes(dir_ / "big.xml", doc);
  SeasonStore store(dir_.path());
  EXPECT_FALSE(store.Read(dir_ / "big.xml").has_value());
  doc.erase(doc.find("<Pad>") + 5, pad.size() / 2);
  WriteBytes(dir_ / "big.xml", doc);
  EXPECT_TRUE(store.Read(dir_ / "big.xml").has_value());
}

// Written, a season past the reader's limit would be refused on the next
// start and the older backup played in its place.
TEST_F(SeasonStoreTest, ASeasonThatOutgrewItsFileIsNotWrittenAndTheOldFilesStay) {
  SaveTwice(Numbered(1), Numbered(2));
  const auto before = Snapshot(dir_.path());
  auto sized = [](std::size_t characters) {
    Season s = Numbered(3);
    s.Journal.push_back("x");
    const std::size_t one = store::CountCharacters(store::SeasonToXml(s), true);
    s.Journal.back().assign(characters - one + 1, 'x');
    return s;
  };
  const Season longest = sized(store::MaxDocumentCharacters);
  const Season tooLong = sized(store::MaxDocumentCharacters + 1);
  ASSERT_EQ(store::CountCharacters(store::SeasonToXml(longest), true), store::MaxDocumentCharacters);
  ASSERT_EQ(store::CountCharacters(store::SeasonToXml(tooLong), true), store::MaxDocumentCharacters + 1);

  SeasonStore store(dir_.path());
  store.Save(tooLong);
  EXPECT_EQ(store.Message(), kDiskProblem);
  EXPECT_TRUE(Snapshot(dir_.path()) == before);
  EXPECT_EQ(store.Load().Cash, 2);

  store.Save(longest);  // the longest document the reader takes is still written
  EXPECT_EQ(store.Message(), "");
  EXPECT_TRUE(Identical(store.Load(), longest));
  EXPECT_EQ(store.Read(Backup())->Cash, 2);
}

TEST_F(SeasonStoreTest, ASecondProcessHoldingTheLockStopsEverySave) {
  SaveTwice(Numbered(1), Numbered(2));
  Child holder({"hold", dir_.path().string()});
  ASSERT_EQ(holder.ReadLine(), "-");  // the other copy runs and holds the lock
  const auto before = Snapshot(dir_.path());

  SeasonStore store(dir_.path());
  EXPECT_EQ(store.Message(), kLocked);
  EXPECT_EQ(store.Load().Cash, 2);  // reading works
  store.Save(Numbered(3));
  EXPECT_EQ(store.Message(), kLocked);
  EXPECT_EQ(Snapshot(dir_.path()), before);

  holder.CloseInput();
  holder.Wait();
  EXPECT_TRUE(std::filesystem::exists(dir_ / "seizoen.xml.lock"));  // never deleted
  SeasonStore after(dir_.path());
  EXPECT_EQ(after.Message(), "");
}

TEST_F(SeasonStoreTest, ASecondProcessNeverWritesWhileThisOneRuns) {
  SeasonStore store(dir_.path());
  store.Save(Numbered(1));
  store.Save(Numbered(2));
  const auto before = Snapshot(dir_.path());
  Child second({"save", dir_.path().string()});
  EXPECT_EQ(second.ReadLine(), kLocked);
  EXPECT_EQ(second.ReadLine(), kLocked);
  EXPECT_EQ(second.Wait(), 0);
  EXPECT_EQ(Snapshot(dir_.path()), before);
  // Another store in this same process is a second copy too.
  SeasonStore again(dir_.path());
  EXPECT_EQ(again.Message(), kLocked);
  store.Dispose();
  store.Dispose();  // twice is harmless
  EXPECT_TRUE(std::filesystem::exists(dir_ / "seizoen.xml.lock"));
  SeasonStore third(dir_.path());
  EXPECT_EQ(third.Message(), "");
}

#ifndef _WIN32
// A small file system of its own in a private mount namespace, so that it
// vanishes with the test process.
class SmallTmpfs {
 public:
  explicit SmallTmpfs(const std::filesystem::path& dir) : dir_(dir) {
    mounted_ = ::unshare(CLONE_NEWNS) == 0 &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=192k") == 0;
  }
  ~SmallTmpfs() {
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }

 private:
  std::filesystem::path dir_;
  bool mounted_ = false;
};

Season Huge() {
  Season s = FilledSeason();
  for (int i = 0; i < 400; ++i) s.Journal.push_back("D03   " + std::string(600, 'x'));
  return s;
}

// Both ways of filling a disk run where they can: a tmpfs too small for the
// season, and a file size limit that the season's document passes.
class FullDiskTest : public SeasonStoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FullDiskTest, LeavesTheOldFilesAsTheyWereAndTheNextSaveTriesAgain) {
  const bool tmpfs = GetParam();
  const auto disk = dir_.path() / "disk";
  std::filesystem::create_directory(disk);
  std::optional<SmallTmpfs> small;
  if (tmpfs) {
    small.emplace(disk);
    if (!small->Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root in a mount namespace)";
  }

  SeasonStore store(disk);
  store.Save(Numbered(1));
  store.Save(Numbered(2));
  ASSERT_EQ(store.Message(), "");
  const auto before = Snapshot(disk);

  const Season huge = Huge();
  const Season copy = huge;
  {
    std::optional<testing::FileSizeLimit> limit;
    if (!tmpfs) limit.emplace(store::SeasonToXml(huge).size() / 2);
    store.Save(huge);
  }
  EXPECT_EQ(store.Message(), kDiskProblem);
  EXPECT_TRUE(Identical(huge, copy));
  EXPECT_EQ(Snapshot(disk), before);  // the partial temporary file is gone as well
  EXPECT_EQ(store.Load().Cash, 2);

  store.Save(Numbered(3));
  EXPECT_EQ(store.Message(), "");
  EXPECT_EQ(store.Load().Cash, 3);
  EXPECT_EQ(store.Read(disk / "seizoen.xml.bak")->Cash, 2);
}

INSTANTIATE_TEST_SUITE_P(TmpfsAndFileSizeLimit, FullDiskTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SmallTmpfs" : "FileSizeLimit"; });

// The rights cases run in a child that gave up root, which ignores rights.
class RightsTest : public SeasonStoreTest {
 protected:
  void SetUp() override {
    std::filesystem::permissions(
        dir_.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                         std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                         std::filesystem::perms::others_exec);
    SaveTwice(Numbered(1), Numbered(2));
  }
  // Output lines of the child: constructor message, then save message (for
  // "play": the message after loading and the season's Cash in between).
  std::vector<std::string> SaveAsNobody(const char* mode = "save") {
    Child child({"nobody", mode, dir_.path().string()});
    std::vector<std::string> lines;
    for (std::string line; !(line = child.ReadLine()).empty();) lines.push_back(line);
    child.Wait();
    if (!lines.empty() && lines[0] == "cannot drop privileges") skip_ = true;
    return lines;
  }
  bool skip_ = false;
};

TEST_F(RightsTest, AFolderWithoutWriteAccessIsReportedAtOnceAndNothingIsWritten) {
  std::filesystem::remove(dir_ / "seizoen.xml.lock");
  const auto before = Snapshot(dir_.path());
  const auto lines = SaveAsNobody();
  if (skip_) GTEST_SKIP() << "cannot change to an unprivileged user";
  EXPECT_EQ(lines, (std::vector<std::string>{kNoDirectoryAccess, kNoDirectoryAccess}));
  EXPECT_EQ(Snapshot(dir_.path()), before);
}

TEST_F(RightsTest, ALockFileOfAnotherUserIsReportedAsMissingAccess) {
  const auto before = Snapshot(dir_.path());
  const auto lines = SaveAsNobody();
  if (skip_) GTEST_SKIP() << "cannot change to an unprivileged user";
  EXPECT_EQ(lines, (std::vector<std::string>{kNoDirectoryAccess, kNoDirectoryAccess}));
  EXPECT_EQ(Snapshot(dir_.path()), before);
}

TEST_F(RightsTest, NoWriteRightsOnSaveKeepTheOldFiles) {
  std::filesystem::permissions(dir_ / "seizoen.xml.lock", std::filesystem::perms::all &
                                                              ~std::filesystem::perms::owner_exec &
                                                              ~std::filesystem::perms::group_exec &
                                                              ~std::filesystem::perms::others_exec);
  const auto before = Snapshot(dir_.path());
  const auto lines = SaveAsNobody();
  if (skip_) GTEST_SKIP() << "cannot change to an unprivileged user";
  EXPECT_EQ(lines, (std::vector<std::string>{"-", kNoWriteRights}));
  EXPECT_EQ(Snapshot(dir_.path()), before);
}

// A season file the game may not read can still hold a good season: the game
// plays the backup, or a new season, and writes nothing over it.
TEST_F(RightsTest, AnUnreadableSeasonIsPlayedAroundAndNeverWrittenOver) {
  std::filesystem::permissions(dir_.path(), std::filesystem::perms::all);
  std::filesystem::remove(dir_ / "seizoen.xml.lock");  // the other user makes its own
  using std::filesystem::perms;
  std::filesystem::permissions(Main(), perms::owner_read | perms::owner_write);
  const std::string fresh = std::to_string(Season::New(1).Cash);
  for (const bool withBackup : {true, false}) {
    SCOPED_TRACE(withBackup ? "with a good backup" : "without a backup");
    if (!withBackup) std::filesystem::remove(Backup());
    auto before = Snapshot(dir_.path());
    const auto lines = SaveAsNobody("play");
    if (skip_) GTEST_SKIP() << "cannot change to an unprivileged user";
    const std::string played = withBackup ? "1" : fresh;
    EXPECT_EQ(lines, (std::vector<std::string>{"-", kNoWriteRights, played, kNoWriteRights}));
    auto after = Snapshot(dir_.path());
    after.erase("seizoen.xml.lock");
    before.erase("seizoen.xml.lock");
    EXPECT_EQ(after, before);
  }
}

// The same for a season file the disk fails to read (the error is injected
// into the first read of it by strace), with the message of a failing disk.
TEST_F(SeasonStoreTest, ASeasonTheDiskFailsToReadIsPlayedAroundAndNeverWrittenOver) {
  if (!std::filesystem::exists(testing::kStrace)) GTEST_SKIP() << testing::kNoStrace;
  TempDir logs;
  const auto prepare = [&] {
    std::filesystem::remove(Main());
    std::filesystem::remove(Backup());
    SaveTwice(Numbered(1), Numbered(2));
  };
  prepare();
  const auto before = Snapshot(dir_.path());
  const std::vector<std::string> play = {"play", dir_.path().string()};
  const auto good = testing::TraceChild(play, logs / "trace.log", "", dir_.path());
  ASSERT_EQ(good.lines, (std::vector<std::string>{"-", "-", "2", "-"}));
  const auto firstRead = std::find_if(good.calls.begin(), good.calls.end(), [&](const auto& call) {
    return call.name == "read" && testing::FirstDescriptorPath(call.text) == Main().string();
  });
  ASSERT_NE(firstRead, good.calls.end());

  prepare();
  const std::string eio = "read:error=EIO:when=" + std::to_string(firstRead->nth);
  const auto failing = testing::TraceChild(play, logs / "trace.log", eio, dir_.path());
  EXPECT_EQ(failing.lines, (std::vector<std::string>{"-", kDiskProblem, "1", kDiskProblem}));
  EXPECT_TRUE(Snapshot(dir_.path()) == before);
}
#endif

TEST(SeasonStoreDirectory, IsTheGamesFolderInTheUsersDataFolder) {
  const auto dir = SeasonStore::WindowsDirectory();
  EXPECT_EQ(dir.filename(), "Tourbrix Zorvan");
  EXPECT_EQ(dir.parent_path().filename(), "Lomberhal");
}

}  // namespace
}  // namespace lomberhal
