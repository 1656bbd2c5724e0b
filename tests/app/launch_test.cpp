// The game program started as a player starts it, in an offscreen window
// whose frames the video driver saves into the game's working folder: without
// "--scene" it opens the garage on its title screen, which stores no season
// file; "--scene desk" plays the desk, which stores its new season in
// seizoen.xml at once and has no title screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/game_process.h"
#include "common/saved_frames.h"
#include "common/temp_folder.h"

namespace lomberhal::testing {
namespace {

#ifdef LOMBERHAL_GAME

// The title screen's paper, which reaches to the window's edges.
bool TitlePaper(SavedFrame::Rgb c) {
  return std::abs(c.r - 236) <= 3 && std::abs(c.g - 232) <= 3 && std::abs(c.b - 222) <= 3;
}

TEST(Launch, WithoutASceneTheGameOpensTheGarageAndWithSceneDeskTheDesk) {
  struct Case {
    const char* what;
    std::vector<std::string> scene;
    bool title, seasonFile;
  };
  const Case cases[] = {
      {"no --scene", {}, true, false},
      {"--scene desk", {"--scene", "desk"}, false, true},
      {"--scene garage", {"--scene", "garage"}, true, false},
  };
  for (const Case& c : cases) {
    TempFolder data("lomberhal-launch-data"), frames("lomberhal-launch-frames");
    std::vector<std::string> args = c.scene;
    args.insert(args.end(), {"--data-dir", data.Path().string()});
    GameProcess game(LOMBERHAL_GAME, args, OffscreenEnvironment({"SDL_VIDEO_OFFSCREEN_SAVE_FRAMES=1"}),
                     frames.Path());
    ASSERT_TRUE(game.Started()) << c.what;
    // Once the fourth frame is on its way, the third is written whole.
    EXPECT_TRUE(game.RunsUntil([&] { return !SavedFramePath(frames.Path(), 4).empty(); }, 60)) << c.what;
    game.Terminate();
    EXPECT_EQ(game.WaitForExit(30), 0) << c.what << ": " << game.Errors();

    const std::optional<SavedFrame> frame = ReadSavedFrame(frames.Path(), 3);
    ASSERT_TRUE(frame) << c.what;
    ASSERT_GT(frame->width, 1) << c.what;
    ASSERT_GT(frame->height, 1) << c.what;
    const int right = frame->width - 1, bottom = frame->height - 1;
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{right, 0}, std::pair{0, bottom}, std::pair{right, bottom}}) {
      const SavedFrame::Rgb seen = frame->At(x, y);
      EXPECT_EQ(TitlePaper(seen), c.title)
          << c.what << ": " << seen.r << " " << seen.g << " " << seen.b << " at " << x << "," << y;
    }
    EXPECT_EQ(std::filesystem::exists(data.Path() / "seizoen.xml"), c.seasonFile) << c.what;
  }
}

// Without its pictures and sounds the game says so, on stderr and in a red
// line along the bottom of every screen, naming the folder it looked in.
TEST(Launch, AMissingAssetsFolderIsSaidOnScreenAndOnStderr) {
  struct Case {
    const char* what;
    bool empty;  // --assets names an empty folder (else the game's own assets)
  };
  for (const Case c : {Case{"empty assets", true}, Case{"the game's assets", false}}) {
    TempFolder data("lomberhal-launch-data"), frames("lomberhal-launch-frames"), empty("lomberhal-no-assets");
    std::vector<std::string> args{"--scene", "desk", "--data-dir", data.Path().string()};
    if (c.empty) args.insert(args.end(), {"--assets", empty.Path().string()});
    GameProcess game(LOMBERHAL_GAME, args, OffscreenEnvironment({"SDL_VIDEO_OFFSCREEN_SAVE_FRAMES=1"}),
                     frames.Path());
    ASSERT_TRUE(game.Started()) << c.what;
    EXPECT_TRUE(game.RunsUntil([&] { return !SavedFramePath(frames.Path(), 4).empty(); }, 60)) << c.what;
    game.Terminate();
    EXPECT_EQ(game.WaitForExit(30), 0) << c.what << ": " << game.Errors();
    const bool said = game.Errors().find("Afbeeldingen en geluiden ontbreken in " + empty.Path().string()) !=
                      std::string::npos;
    EXPECT_EQ(said, c.empty) << c.what << ": " << game.Errors();
    const std::optional<SavedFrame> frame = ReadSavedFrame(frames.Path(), 3);
    ASSERT_TRUE(frame) << c.what;
    const SavedFrame::Rgb corner = frame->At(2, frame->height - 3);
    const bool red = std::abs(corner.r - 150) <= 3 && std::abs(corner.g - 30) <= 3 && std::abs(corner.b - 30) <= 3;
    EXPECT_EQ(red, c.empty) << c.what << ": " << corner.r << " " << corner.g << " " << corner.b;
  }
}

// The offscreen environment without HOME and XDG_DATA_HOME, plus `extra`.
std::vector<std::string> WithoutHome(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (const std::string& entry : OffscreenEnvironment({"SDL_VIDEO_OFFSCREEN_SAVE_FRAMES=1"}))
    if (!entry.starts_with("HOME=") && !entry.starts_with("XDG_DATA_HOME=")) env.push_back(entry);
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// Started without a usable data folder, the game plays without saving and
// says why on its error output; nothing lands in the folder it was started
// from. Where the desktop's rule can still be followed (HOME set, only
// XDG_DATA_HOME unusable), the season lands in HOME's data folder.
TEST(Launch, WithoutAUsableDataFolderNothingLandsInTheWorkingFolder) {
  TempFolder home("lomberhal-launch-home");
  const auto file = home.Path() / "een-bestand";
  { std::ofstream(file) << "x"; }
  const auto share = home.Path() / ".local" / "share" / "Lomberhal" / "Tourbrix Zorvan";
  struct Case {
    const char* what;
    std::vector<std::string> scene, env;
    bool saves;
  };
  const Case cases[] = {
      {"desk without HOME", {"--scene", "desk"}, {}, false},
      {"garage without HOME", {}, {}, false},
      {"desk, XDG_DATA_HOME a file, no HOME", {"--scene", "desk"}, {"XDG_DATA_HOME=" + file.string()}, false},
      {"desk, XDG_DATA_HOME a file", {"--scene", "desk"},
       {"XDG_DATA_HOME=" + file.string(), "HOME=" + home.Path().string()}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder started("lomberhal-launch-cwd");
    GameProcess game(LOMBERHAL_GAME, c.scene, WithoutHome(c.env), started.Path());
    ASSERT_TRUE(game.Started());
    EXPECT_TRUE(game.RunsUntil([&] { return !SavedFramePath(started.Path(), 4).empty(); }, 60));
    game.Terminate();
    EXPECT_EQ(game.WaitForExit(30), 0);
    const std::string errors = game.Errors();
    for (const auto& entry : std::filesystem::directory_iterator(started.Path()))
      EXPECT_EQ(entry.path().extension(), ".bmp") << entry.path().filename() << " in the working folder";
    EXPECT_EQ(std::filesystem::exists(share / "seizoen.xml"), c.saves);
    if (c.saves) {
      EXPECT_EQ(errors.find("zonder opslaan"), std::string::npos) << errors;
    } else {
      EXPECT_NE(errors.find("zonder opslaan"), std::string::npos) << errors;
      EXPECT_NE(errors.find(c.env.empty() ? "HOME is not set" : "HOME"), std::string::npos) << errors;
    }
    std::filesystem::remove_all(home.Path() / ".local");
  }
}

#endif  // LOMBERHAL_GAME

}  // namespace
}  // namespace lomberhal::testing
