// Seeded runs, as the driver plays them: a held seed makes every new season
// of the run come from it, at start-up and after a restart, however the run
// is timed; the same seed and script end on the same stored season, another
// seed on another one.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes.h"
#include "desk/depot_game.h"
#include "desk/desk.h"
#include "engine/headless.h"
#include "garage/world/garage_shift.h"
#include "store/season_keeper.h"
#include "store/text_hash.h"

namespace lomberhal::app {
namespace {

template <typename T>
T* Find(engine::Scene& scene) {
  for (const auto& object : scene.Objects())
    if (T* found = object->Get<T>()) return found;
  return nullptr;
}

// The season's requests as a player reads them: who asks for what.
std::vector<std::string> Requests(const Season& season) {
  std::vector<std::string> seen;
  for (const auto& job : season.Jobs) seen.push_back(job->Client + " / " + job->Title);
  return seen;
}

engine::HeadlessOptions Seeded(std::int32_t seed) {
  engine::HeadlessOptions options{320, 200};
  options.seed = seed;
  return options;
}

// Plays the script on the scene and gives the stored season's fingerprint as
// the driver prints it.
std::string RunHash(std::string_view scene, std::int32_t seed, std::string_view script) {
  engine::Headless run(Seeded(seed));
  const auto preferences = OpenPreferences(run.DataDir());
  EXPECT_EQ(LoadScene(run.Engine(), scene, *preferences), "");
  EXPECT_EQ(RunScript(run, script, run.DataDir()), "");
  const auto text = StoredSeasonText(SceneFrontEnd(scene), SavePlatform::Current(run.DataDir()), *preferences);
  EXPECT_TRUE(text) << scene;
  return text ? Hex64(Fnv1a64(*text)) : "none";
}

// Into play from the title screen, a few game minutes on the clock, then out:
// the quit saves the season.
constexpr std::string_view kGarageScript = "frames 2\nkey return\nwait 0.4\nwait 3\n";
constexpr std::string_view kDeskScript = "frames 2\nclick 160 100\nwait 1\n";

TEST(SeededRun, TheGarageEndsOnTheSameSeasonForTheSameSeedAndAnotherForAnother) {
  const std::string first = RunHash("garage", 2026, kGarageScript);
  EXPECT_EQ(first.size(), 16u);
  EXPECT_EQ(RunHash("garage", 2026, kGarageScript), first);
  EXPECT_NE(RunHash("garage", 2027, kGarageScript), first);
}

TEST(SeededRun, TheDeskEndsOnTheSameSeasonForTheSameSeedAndAnotherForAnother) {
  const std::string first = RunHash("desk", -7, kDeskScript);
  EXPECT_EQ(first.size(), 16u);
  EXPECT_EQ(RunHash("desk", -7, kDeskScript), first);
  EXPECT_NE(RunHash("desk", 8, kDeskScript), first);
}

TEST(SeededRun, EveryNewGarageSeasonComesFromTheSeedWhateverTheTime) {
  engine::Headless run(Seeded(-123456));
  const auto preferences = OpenPreferences(run.DataDir());
  ASSERT_EQ(LoadScene(run.Engine(), "garage", *preferences), "");
  run.Wait(1.5);
  GarageShift* shift = Find<GarageShift>(run.GetScene());
  ASSERT_NE(shift, nullptr);
  EXPECT_EQ(shift->State.Seed, -123456);
  const std::vector<std::string> firstRequests = Requests(shift->State);
  ASSERT_FALSE(firstRequests.empty());
  run.Wait(40.0);  // the tick count a restart reads would have moved on by now
  shift->Restart();
  EXPECT_EQ(shift->State.Seed, -123456);
  EXPECT_EQ(Requests(shift->State), firstRequests);  // the same morning as at start-up
}

TEST(SeededRun, EveryNewDeskSeasonComesFromTheSeedWhateverTheTime) {
  engine::Headless run(Seeded(99));
  const auto preferences = OpenPreferences(run.DataDir());
  ASSERT_EQ(LoadScene(run.Engine(), "desk", *preferences), "");
  run.Frames(2);
  DepotGame* host = Find<DepotGame>(run.GetScene());
  ASSERT_NE(host, nullptr);
  ASSERT_NE(host->Board(), nullptr);
  EXPECT_EQ(host->Board()->Game.Seed, 99);  // the season the file store made at start-up
  run.Wait(40.0);
  // "Nieuw seizoen" seeds its season from the board's tick count.
  ASSERT_TRUE(host->Board()->TickCount);
  EXPECT_EQ(host->Board()->TickCount(), 99);
}

TEST(SeededRun, WithoutASeedTheTickCountMovesAndARestartSeedsAnew) {
  engine::Headless run(engine::HeadlessOptions{320, 200});
  const auto preferences = OpenPreferences(run.DataDir());
  ASSERT_EQ(LoadScene(run.Engine(), "garage", *preferences), "");
  run.Frames(2);
  GarageShift* shift = Find<GarageShift>(run.GetScene());
  ASSERT_NE(shift, nullptr);
  const std::int32_t first = shift->State.Seed;
  run.Wait(2.0);
  shift->Restart();
  EXPECT_NE(shift->State.Seed, first);
}

}  // namespace
}  // namespace lomberhal::app
