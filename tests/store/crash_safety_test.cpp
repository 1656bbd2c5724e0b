// Saving survives being killed at any moment: a child saves ever-changing
// seasons in a loop and is killed with SIGKILL hundreds of times at random
// moments; after each kill the store must load one of the last two seasons
// saved, never a new season and never a damaged one, beside a backup that is
// a file of its own. A traced save is also killed on entering each of its
// file system calls in turn, and its calls must flush every file before it
// is renamed into place and the folder after the renames.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "numbered_season.h"
#include "store/season_store.h"
#include "store_fixtures.h"
#include "traced_save.h"

namespace lomberhal {
namespace {

using testing::Child;
using testing::kNumberedBase;
using testing::NumberedSeason;
using testing::TracedCall;

// The file's identity on its device, to tell a second name from a copy.
std::pair<dev_t, ino_t> Identity(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {0, 0};
  return {info.st_dev, info.st_ino};
}

// The child saves on the calling thread ("loop") or on the store's writer
// thread ("background-loop"), which the kill takes down with it.
class CrashSafety : public ::testing::TestWithParam<const char*> {};

TEST_P(CrashSafety, KilledWhileSavingTheStoreLoadsOneOfTheLastTwoSeasons) {
  constexpr int kKills = 300;
  testing::TempDir dir;
  {
    SeasonStore store(dir.path());
    store.Save(NumberedSeason(0));
    ASSERT_EQ(store.Message(), "");
  }
  std::mt19937 random(20260101u);
  std::int32_t confirmed = 0;  // the last number the child reported as saved
  int unreported = 0, midSave = 0;
  double window = 8000;  // microseconds
  for (int kill = 0; kill < kKills; ++kill) {
    {
      Child saver({GetParam(), dir.path().string()});
      // The first line comes once the child has its store; from then on it
      // loads and saves. Kill at a random moment of the next few saves; the
      // window follows the speed of this machine and build.
      std::string first = saver.ReadLine();
      ASSERT_EQ(first, "-") << "kill " << kill;
      std::this_thread::sleep_for(std::chrono::microseconds(random() % static_cast<unsigned>(window)));
      saver.Kill();
      const int status = saver.Wait();
      ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself, status " << status;
      // One line per save; a number whose newline was cut off was maybe not
      // yet reported, so only whole lines count.
      std::istringstream out(saver.ReadAll());
      std::string line;
      std::string last;
      int saves = 0;
      while (std::getline(out, line))
        if (!out.eof()) last = line, ++saves;
      if (!last.empty()) confirmed = std::stoi(last);
      if (saves == 0) window = std::min(window * 1.3, 500000.0);
      if (saves > 4) window = std::max(window * 0.8, 1000.0);
    }
    midSave += std::filesystem::exists(dir / "seizoen.xml.tmp");
    SeasonStore store(dir.path());
    ASSERT_EQ(store.Message(), "") << "kill " << kill;
    const auto main = store.Read(dir / "seizoen.xml");
    ASSERT_TRUE(main.has_value()) << "kill " << kill << ": the main document is unreadable";
    const Season loaded = store.Load();
    const std::int32_t n = loaded.Cash - kNumberedBase;
    ASSERT_TRUE(n == confirmed || n == confirmed + 1)
        << "kill " << kill << ": loaded season " << n << ", last confirmed " << confirmed;
    ASSERT_TRUE(Identical(loaded, NumberedSeason(n))) << "kill " << kill << ": season " << n << " is damaged";
    if (!std::filesystem::exists(dir / "seizoen.xml.bak")) {
      ASSERT_EQ(n, 0) << "kill " << kill << ": no backup beside season " << n;
    } else {
      ASSERT_NE(Identity(dir / "seizoen.xml.bak"), Identity(dir / "seizoen.xml"))
          << "kill " << kill << ": the backup is a second name of the main file";
      const auto backup = store.Read(dir / "seizoen.xml.bak");
      ASSERT_TRUE(backup.has_value()) << "kill " << kill << ": the backup is unreadable";
      const std::int32_t b = backup->Cash - kNumberedBase;
      EXPECT_TRUE(b == n || b == n - 1) << "kill " << kill << ": backup " << b << " beside " << n;
      EXPECT_TRUE(Identical(*backup, NumberedSeason(b)));
    }
    unreported += n == confirmed + 1;
    confirmed = n;  // the child goes on from what it loads
  }
  std::printf("%d kills; %d left a temporary file, %d fell after a save was complete but unreported\n",
              kKills, midSave, unreported);
  EXPECT_GT(confirmed, kKills / 2) << "the saver hardly got to save";
}

INSTANTIATE_TEST_SUITE_P(SavingThread, CrashSafety, ::testing::Values("loop", "background-loop"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "loop" ? "Calling" : "Writer";
                         });

class TracedSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(testing::kStrace)) GTEST_SKIP() << testing::kNoStrace;
  }
  // The season folder as a save finds it: the main file holds season
  // `previous`, and with `withBackup` the backup holds the one before.
  void Prepare(int previous, bool withBackup) {
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directory(dir_.path());
    SeasonStore store(dir_.path());
    if (withBackup) store.Save(NumberedSeason(previous - 1));
    store.Save(NumberedSeason(previous));
    ASSERT_EQ(store.Message(), "");
    ASSERT_EQ(std::filesystem::exists(dir_ / "seizoen.xml.bak"), withBackup);
  }
  std::filesystem::path Log() const { return logs_ / "trace.log"; }
  std::string Dir() const { return dir_.path().string(); }
  testing::TempDir dir_, logs_;
};

TEST_F(TracedSaveTest, KilledAtEachStepTheMainFileIsWholeAndTheBackupAFileOfItsOwn) {
  constexpr int kPrevious = 5, kNew = 6;
  for (const bool withBackup : {false, true}) {
    SCOPED_TRACE(withBackup ? "replacing a backup" : "the first backup");
    Prepare(kPrevious, withBackup);
    const auto save = testing::StoreSavePart(testing::TraceSave(dir_.path(), kNew, Log(), true).calls);
    ASSERT_GT(save.size(), 5u) << "the traced save made hardly any calls";
    for (const TracedCall& step : save) {
      SCOPED_TRACE("killed on entering " + step.text);
      Prepare(kPrevious, withBackup);
      const auto killed = testing::TraceSave(dir_.path(), kNew, Log(), true, step);
      ASSERT_FALSE(killed.calls.empty());
      ASSERT_EQ(killed.calls.back(), step) << "killed at " << killed.calls.back().text;

      SeasonStore store(dir_.path());
      const auto main = store.Read(dir_ / "seizoen.xml");
      ASSERT_TRUE(main.has_value()) << "the main file is unreadable";
      const std::int32_t m = main->Cash - kNumberedBase;
      ASSERT_TRUE(m == kPrevious || m == kNew) << "main holds season " << m;
      EXPECT_TRUE(Identical(*main, NumberedSeason(m)));
      if (!std::filesystem::exists(dir_ / "seizoen.xml.bak")) {
        EXPECT_FALSE(withBackup) << "the old backup is gone";
        EXPECT_EQ(m, kPrevious) << "a new season without a backup";
        continue;
      }
      EXPECT_NE(Identity(dir_ / "seizoen.xml.bak"), Identity(dir_ / "seizoen.xml"));
      const auto backup = store.Read(dir_ / "seizoen.xml.bak");
      ASSERT_TRUE(backup.has_value()) << "the backup is unreadable";
      const std::int32_t b = backup->Cash - kNumberedBase;
      EXPECT_TRUE(b == kPrevious || (b == kPrevious - 1 && withBackup && m == kPrevious))
          << "backup " << b << " beside main " << m;
      EXPECT_TRUE(Identical(*backup, NumberedSeason(b)));
    }
  }
}

// The order that survives a power cut: each file is flushed after its last
// write and before it is renamed into place, and the folder is flushed after
// the last rename and before the save reports success.
TEST_F(TracedSaveTest, FlushesEveryFileBeforeItsRenameAndTheFolderAfterTheLast) {
  Prepare(1, true);
  const auto run = testing::TraceSave(dir_.path(), 2, Log(), false);
  ASSERT_EQ(run.lines, (std::vector<std::string>{"-", "-"}));
  const auto save = testing::SavePart(run.calls);
  ASSERT_FALSE(save.empty());
  std::size_t lastRename = 0;
  int renames = 0;
  for (std::size_t i = 0; i < save.size(); ++i) {
    if (!save[i].name.starts_with("rename")) continue;
    ++renames;
    lastRename = i;
    const std::string moved = testing::QuotedArguments(save[i].text).at(0);
    std::optional<std::size_t> lastWrite, flush;
    for (std::size_t j = 0; j < i; ++j) {
      if (testing::FirstDescriptorPath(save[j].text) != moved) continue;
      if (save[j].name == "write") lastWrite = j, flush.reset();
      if (save[j].name == "fsync" || save[j].name == "fdatasync") flush = j;
    }
    EXPECT_TRUE(lastWrite.has_value()) << moved << " was never written";
    EXPECT_TRUE(flush.has_value()) << moved << " is renamed without a flush after its last write";
  }
  EXPECT_EQ(renames, 2) << "the new backup and the new main file";
  bool folderFlushed = false;
  for (std::size_t j = lastRename + 1; j + 1 < save.size(); ++j)
    folderFlushed |= save[j].name == "fsync" && testing::FirstDescriptorPath(save[j].text) == Dir();
  EXPECT_TRUE(folderFlushed) << "the folder is not flushed after the last rename";
  EXPECT_TRUE(save.back().text.starts_with("write(1<")) << "the save ends with its report";
}

}  // namespace
}  // namespace lomberhal
