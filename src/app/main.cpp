// The game's launcher: the garage unless the command line says otherwise
// (app/command_line.h lists the options). What it says goes through
// app/game_messages.h: the terminal on Linux, the console, a message box or
// the log on Windows. In a browser page main returns once the scene is
// loaded and the browser runs the frames (engine/frame_loop.h).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>

#include "app/command_line.h"
#include "app/game_messages.h"
#include "app/scenes.h"
#include "app/window_memory.h"
#include "engine/app_paths.h"
#include "engine/display.h"
#include "engine/frame_loop.h"
#include "engine/runtime.h"
#include "engine/version.h"
#include "store/player_settings.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <functional>

namespace {
// The page's fingerprint of the stored season, for its tests (set by main).
std::function<std::string()> pageSeasonHash;
}  // namespace

// What the headless driver prints as "season hash: ", for the page's script:
// Module.ccall("lomberhal_season_hash", "string").
extern "C" EMSCRIPTEN_KEEPALIVE const char* lomberhal_season_hash() {
  static std::string hash;
  hash = pageSeasonHash ? pageSeasonHash() : "none";
  return hash.c_str();
}
#endif

namespace {

using namespace lomberhal;

// The next start opens where this one ended, full screen or not. The
// garage's store holds the file for this copy (a second copy's writes
// nothing); the desk read the file at its start, so the place goes through a
// fresh read, never writing back a garage season grown since.
void RememberWindow(const std::string& scene, PreferenceStore& preferences, const std::filesystem::path& dataDir,
                    const engine::WindowPlacement& placement) {
  if (app::SceneFrontEnd(scene) == FrontEnd::Garage) {
    if (!preferences.HoldForWriting().empty()) return;
    app::RememberPlacement(preferences, placement);
    preferences.Flush();
  } else if (const auto now = app::OpenPreferences(dataDir); now->HoldForWriting().empty()) {
    app::RememberPlacement(*now, placement);
    now->Flush();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char* const> args(argv, static_cast<std::size_t>(argc));
  const app::Command command = app::ReadCommandLine(args);
  switch (command.action) {
    case app::CommandAction::Help:
      app::SayInfo(app::HelpText());
      return 0;
    case app::CommandAction::Version:
      app::SayInfo(app::VersionText(engine::VersionText()));
      return 0;
    case app::CommandAction::Refuse:
      app::SayCannotStart(command.problem + "\n\"lomberhal --help\" toont alle opties.");
      return 2;
    case app::CommandAction::Play:
      break;
  }
  engine::RuntimeOptions options;
  options.paths = engine::AppPaths::FromArguments(args);
  if (engine::SystemPacesFrames()) {
    // A page fills the browser's viewport, a phone's as well: no window
    // size of its own and no minimum.
    options.minWidth = options.minHeight = 1;
  }
  std::error_code ec;
  if (!options.paths.dataDir.empty()) std::filesystem::create_directories(options.paths.dataDir, ec);
  app::StartLog(options.paths.dataDir);
  if (options.paths.dataDir.empty()) {
    // Never a silent stand-in folder: the game plays, shows its save
    // warning, and the reason is here.
    std::fprintf(stderr,
                 "lomberhal: Geen map om de voortgang in op te slaan (%s); het spel speelt zonder opslaan. / "
                 "No folder to save the game in (%s); playing without saving.\n",
                 options.paths.dataDirProblem.c_str(), options.paths.dataDirProblem.c_str());
  }
  // Without a screen the game would run unseen until killed: say so and stop.
  if (!engine::DisplayAvailable()) {
    app::SayCannotStart(
        "Geen beeldscherm gevonden; start het spel in een grafische sessie of met xvfb-run. / "
        "No display found; start the game in a graphical session or with xvfb-run.");
    return 1;
  }
  try {
    // The preferences before the runtime, the runtime destroyed first: the
    // scene's behaviours use them until they are destroyed.
    struct Game {
      std::unique_ptr<PreferenceStore> preferences;
      std::unique_ptr<engine::Runtime> runtime;
      ~Game() { runtime.reset(); }
    };
    auto game = std::make_shared<Game>();
    game->preferences = app::OpenPreferences(options.paths.dataDir);
    if (!engine::SystemPacesFrames()) options.placement = app::RememberedPlacement(*game->preferences);
    game->runtime = std::make_unique<engine::Runtime>(options);
    // The volume the player chose in the garage's settings holds on the desk too.
    game->runtime->Audio().masterVolume = ReadPlayerSettings(*game->preferences).MasterVolume();
    const std::string scene = engine::OptionValue(args, "--scene", std::string(app::kDefaultScene));
    const std::string problem = app::LoadScene(*game->runtime, scene, *game->preferences);
    if (!problem.empty()) {
      app::SayCannotStart(problem);
      return 2;
    }
#ifdef __EMSCRIPTEN__
    pageSeasonHash = [game, frontEnd = app::SceneFrontEnd(scene), dataDir = options.paths.dataDir] {
      return app::StoredSeasonHash(frontEnd, dataDir, *game->preferences);
    };
#endif
    engine::RunFrames([game] { return game->runtime->RunFrame(); });
    if (!engine::SystemPacesFrames())
      RememberWindow(scene, *game->preferences, options.paths.dataDir, game->runtime->Placement());
  } catch (const std::exception& e) {
    app::SayCannotStart(e.what());
    return 1;
  }
  return 0;
}
