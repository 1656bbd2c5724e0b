// Saving survives being killed at any moment: a child saves ever-changing
// seasons in a loop and is killed with SIGKILL hundreds of times at random
// moments; after each kill the store must load one of the last two seasons
// saved, never a new season and never a damaged one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "numbered_season.h"
#include "store/season_store.h"
#include "store_fixtures.h"

namespace lomberhal {
namespace {

using testing::Child;
using testing::kNumberedBase;
using testing::NumberedSeason;

TEST(CrashSafety, KilledWhileSavingTheStoreLoadsOneOfTheLastTwoSeasons) {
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
      Child saver({"loop", dir.path().string()});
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
    if (const auto backup = store.Read(dir / "seizoen.xml.bak")) {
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

}  // namespace
}  // namespace lomberhal
