// The game started from the command line, as a player starts it: without a
// display it says so in one line and stops; with the offscreen video driver
// asked for by name it plays the desk unseen until it is told to quit.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/child_process.h"
#include "desk_window.h"

namespace lomberhal::testing {
namespace {

#ifdef LOMBERHAL_GAME

// This test's environment without any display, plus `extra` ("NAME=value").
std::vector<std::string> NoDisplayEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (std::string& entry : CurrentEnvironment()) {
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "SDL_VIDEODRIVER" &&
        name != "SDL_AUDIODRIVER")
      env.push_back(std::move(entry));
  }
  env.push_back("SDL_AUDIODRIVER=dummy");
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// The game program running in a process of its own, on the desk.
class GameProcess : public ChildProcess {
 public:
  GameProcess(const std::filesystem::path& dataDir, std::vector<std::string> environment)
      : ChildProcess({LOMBERHAL_GAME, "--scene", "desk", "--data-dir", dataDir.string()},
                     std::move(environment)) {}
};

TEST(DeskLaunch, WithoutADisplayTheGameSaysSoAndStops) {
  TempFolder data;
  GameProcess game(data.Path(), NoDisplayEnvironment({}));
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
  // Drawn in memory by the software renderer, as the headless driver draws:
  // the graphics stack behind an accelerated offscreen window leaves its own
  // allocations at exit, which the sanitizer build would lay at the game's door.
  GameProcess game(data.Path(),
                   NoDisplayEnvironment({"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software",
                                         "SDL_FRAMEBUFFER_ACCELERATION=0"}));
  ASSERT_TRUE(game.Started());
  // The desk stores its new season as soon as it has started.
  for (int i = 0; i < 1500 && !std::filesystem::exists(data.Path() / "seizoen.xml"); ++i)
    if (game.WaitForExit(0.02) >= 0) break;
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "seizoen.xml"));
  EXPECT_EQ(game.WaitForExit(0.5), -1) << "still running: " << game.Errors();
  game.Terminate();  // as the system asks a program to end
  EXPECT_EQ(game.WaitForExit(30), 0);
  EXPECT_EQ(game.Errors().find("No display found"), std::string::npos);
}

#endif  // LOMBERHAL_GAME

}  // namespace
}  // namespace lomberhal::testing
