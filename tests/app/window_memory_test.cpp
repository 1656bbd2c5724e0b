// The window's place between starts: kept in the preferences file, read back
// after a restart, a hostile value ignored without losing the rest, and the
// real game bringing a place off every display back onto one.
#include "app/window_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game_process.h"
#include "common/temp_folder.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {
namespace {

TEST(WindowMemory, APlaceSurvivesARestartOfThePreferences) {
  TempFolder folder("lomberhal-window-memory");
  const auto file = folder.Path() / "preferences.json";
  const engine::WindowPlacement placed{-300, 40, 1600, 900, true};
  {
    FilePreferences preferences(file);
    preferences.SetString("Lomberhal.Garage.v1", "{}");
    app::RememberPlacement(preferences, placed);
    ASSERT_TRUE(preferences.Flush());
  }
  FilePreferences again(file);
  EXPECT_EQ(app::RememberedPlacement(again), placed);
  EXPECT_EQ(again.GetString("Lomberhal.Garage.v1"), "{}");
}

TEST(WindowMemory, AHostileValueOpensCentredAndLosesNothingElse) {
  struct Case {
    std::string window;
    bool read;
  };
  const Case cases[] = {
      {"10 20 800 600", true},   {"10 20 800", false},     {"a b c d", false},
      {"10 20 0 600", false},    {"10 20 800 -5", false},  {"10 20 800 600 7", false},
      {"99999999999 0 800 600", false}, {"10 20 40000 600", false}, {"", false},
  };
  for (const Case& c : cases) {
    TempFolder folder("lomberhal-window-memory");
    FilePreferences preferences(folder.Path() / "preferences.json");
    preferences.SetString(app::kWindowKey, c.window);
    preferences.SetInt(app::kFullscreenKey, 7);  // neither 0 nor 1: windowed
    preferences.SetInt("Lomberhal.Schermstand", 2);
    const auto placement = app::RememberedPlacement(preferences);
    EXPECT_EQ(placement.has_value(), c.read) << c.window;
    if (placement) {
      EXPECT_FALSE(placement->fullscreen) << c.window;
    }
    EXPECT_EQ(preferences.GetInt("Lomberhal.Schermstand"), 2);
  }
}

#ifdef LOMBERHAL_GAME

// The game remembers where it ended; a place far off every display (a
// monitor unplugged since) comes back onto the display it has now.
TEST(WindowMemory, TheGameBringsAPlaceOffEveryDisplayBackAndRemembersIt) {
  TempFolder data("lomberhal-window-data");
  {
    FilePreferences preferences(data.Path() / "preferences.json");
    preferences.SetString(app::kWindowKey, "50000 -40000 900 600");
    ASSERT_TRUE(preferences.Flush());
  }
  GameProcess game(LOMBERHAL_GAME, {"--scene", "desk", "--data-dir", data.Path().string()},
                   OffscreenEnvironment());
  ASSERT_TRUE(game.Started());
  EXPECT_TRUE(game.RunsUntil([&] { return std::filesystem::exists(data.Path() / "seizoen.xml"); }, 30));
  game.Terminate();
  ASSERT_EQ(game.WaitForExit(30), 0) << game.Errors();
  FilePreferences after(data.Path() / "preferences.json");
  const auto placement = app::RememberedPlacement(after);
  ASSERT_TRUE(placement);
  EXPECT_EQ(placement->width, 900);
  EXPECT_EQ(placement->height, 600);
  EXPECT_GE(placement->x, 0);
  EXPECT_GE(placement->y, 0);
  EXPECT_LT(placement->x, 4000);
  EXPECT_LT(placement->y, 4000);
  EXPECT_FALSE(placement->fullscreen);
}

// The desk reads the preferences at its start, but a garage may save into
// them while the desk runs (and quits again): the window's place at the
// desk's end must never carry the older garage season back.
TEST(WindowMemory, TheDesksPlaceNeverWritesBackAnOlderGarageSeason) {
  TempFolder data("lomberhal-window-data");
  const auto file = data.Path() / "preferences.json";
  {
    FilePreferences preferences(file);
    preferences.SetString("Lomberhal.Garage.v1", "older");
    ASSERT_TRUE(preferences.Flush());
  }
  GameProcess desk(LOMBERHAL_GAME, {"--scene", "desk", "--data-dir", data.Path().string()},
                   OffscreenEnvironment());
  ASSERT_TRUE(desk.Started());
  EXPECT_TRUE(desk.RunsUntil([&] { return std::filesystem::exists(data.Path() / "seizoen.xml"); }, 30));
  {
    // A garage on the same folder saves its season and quits.
    FilePreferences garage(file);
    garage.SetString("Lomberhal.Garage.v1", "newer");
    ASSERT_TRUE(garage.Flush());
  }
  desk.Terminate();
  ASSERT_EQ(desk.WaitForExit(30), 0) << desk.Errors();
  FilePreferences after(file);
  EXPECT_EQ(after.GetString("Lomberhal.Garage.v1"), "newer");
  EXPECT_TRUE(app::RememberedPlacement(after).has_value());
}

#endif  // LOMBERHAL_GAME

}  // namespace
}  // namespace lomberhal::testing
