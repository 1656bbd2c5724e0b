// The game's launcher: "lomberhal [--scene desk|garage] [--data-dir DIR]"; the garage
// unless told otherwise. In a browser page main returns once the scene is
// loaded and the browser runs the frames (engine/frame_loop.h).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>

#include "app/scenes.h"
#include "engine/app_paths.h"
#include "engine/display.h"
#include "engine/frame_loop.h"
#include "engine/runtime.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <functional>
#endif

namespace {

#ifdef __EMSCRIPTEN__
// The page's fingerprint of the stored season, for its tests (set by main).
std::function<std::string()> pageSeasonHash;
#endif

// Without a screen the game would run unseen until killed: say so and stop.
bool DisplayOrSay() {
  if (lomberhal::engine::DisplayAvailable()) return true;
  std::fputs(
      "lomberhal: Geen beeldscherm gevonden; start het spel in een grafische sessie of met xvfb-run. / "
      "No display found; start the game in a graphical session or with xvfb-run.\n",
      stderr);
  return false;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// What the headless driver prints as "season hash: ", for the page's script:
// Module.ccall("lomberhal_season_hash", "string").
extern "C" EMSCRIPTEN_KEEPALIVE const char* lomberhal_season_hash() {
  static std::string hash;
  hash = pageSeasonHash ? pageSeasonHash() : "none";
  return hash.c_str();
}
#endif

int main(int argc, char** argv) {
  using namespace lomberhal;
  const std::span<char* const> args(argv, static_cast<std::size_t>(argc));
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string a = args[i];
    if (a == "--help" || a == "-h") {
      std::puts("lomberhal [--scene desk|garage] [--data-dir DIR] [--assets DIR]");
      return 0;
    }
  }
  if (!DisplayOrSay()) return 1;
  try {
    engine::RuntimeOptions options;
    options.paths = engine::AppPaths::FromArguments(args);
    if (engine::SystemPacesFrames()) {
      // A page fills the browser's viewport, a phone's as well: no window
      // size of its own and no minimum.
      options.minWidth = options.minHeight = 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(options.paths.dataDir, ec);
    // The preferences before the runtime, the runtime destroyed first: the
    // scene's behaviours use them until they are destroyed.
    struct Game {
      std::unique_ptr<PreferenceStore> preferences;
      std::unique_ptr<engine::Runtime> runtime;
      ~Game() { runtime.reset(); }
    };
    auto game = std::make_shared<Game>();
    game->preferences = app::OpenPreferences(options.paths.dataDir);
    game->runtime = std::make_unique<engine::Runtime>(options);
    const std::string scene = engine::OptionValue(args, "--scene", std::string(app::kDefaultScene));
    const std::string problem = app::LoadScene(*game->runtime, scene, *game->preferences);
    if (!problem.empty()) {
      std::fprintf(stderr, "lomberhal: %s\n", problem.c_str());
      return 2;
    }
#ifdef __EMSCRIPTEN__
    pageSeasonHash = [game, frontEnd = app::SceneFrontEnd(scene), dataDir = options.paths.dataDir] {
      return app::StoredSeasonHash(frontEnd, dataDir, *game->preferences);
    };
#endif
    engine::RunFrames([game] { return game->runtime->RunFrame(); });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lomberhal: %s\n", e.what());
    return 1;
  }
  return 0;
}
