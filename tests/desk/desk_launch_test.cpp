// The game started from the command line, as a player starts it: without a
// display it says so in one line and stops; with the offscreen video driver
// asked for by name it plays the desk unseen until it is told to quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/game_process.h"
#include "desk_window.h"

namespace lomberhal::testing {
namespace {

#ifdef LOMBERHAL_GAME

TEST(DeskLaunch, WithoutADisplayTheGameSaysSoAndStops) {
  TempFolder data;
  GameProcess game(LOMBERHAL_GAME, {"--scene", "desk", "--data-dir", data.Path().string()},
                   NoDisplayEnvironment({}));
  ASSERT_TRUE(game.Started());
  EXPECT_EQ(game.WaitForExit(30), 1);
  const std::string errors = game.Errors();
  EXPECT_NE(errors.find("lomberhal: Geen beeldscherm gevonden; start het spel in een grafische sessie of met "
                        "xvfb-run. / No display found; start the game in a graphical session or with "
                        "xvfb-run.\n"),
            std::string::npos)
      << errors;
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "seizoen.xml")) << "the game did not start";
}

TEST(DeskLaunch, TheOffscreenDriverAskedForByNamePlaysUntilTheGameIsToldToQuit) {
  TempFolder data;
  GameProcess game(LOMBERHAL_GAME, {"--scene", "desk", "--data-dir", data.Path().string()},
                   OffscreenEnvironment());
  ASSERT_TRUE(game.Started());
  // The desk stores its new season as soon as it has started.
  EXPECT_TRUE(game.RunsUntil([&] { return std::filesystem::exists(data.Path() / "seizoen.xml"); }, 30));
  EXPECT_EQ(game.WaitForExit(0.5), -1) << "still running: " << game.Errors();
  game.Terminate();  // as the system asks a program to end
  EXPECT_EQ(game.WaitForExit(30), 0);
  EXPECT_EQ(game.Errors().find("No display found"), std::string::npos);
}

#endif  // LOMBERHAL_GAME

}  // namespace
}  // namespace lomberhal::testing
