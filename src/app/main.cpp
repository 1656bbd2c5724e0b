// The game's launcher: the garage unless the command line says otherwise
// (app/command_line.h lists the options).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

#include "app/command_line.h"
#include "app/scenes.h"
#include "app/window_memory.h"
#include "engine/app_paths.h"
#include "engine/display.h"
#include "engine/runtime.h"
#include "engine/version.h"
#include "store/player_settings.h"

namespace {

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

int main(int argc, char** argv) {
  using namespace lomberhal;
  const std::span<char* const> args(argv, static_cast<std::size_t>(argc));
  const app::Command command = app::ReadCommandLine(args);
  switch (command.action) {
    case app::CommandAction::Help:
      std::fputs(app::HelpText().c_str(), stdout);
      return 0;
    case app::CommandAction::Version:
      std::fputs(app::VersionText(engine::VersionText()).c_str(), stdout);
      return 0;
    case app::CommandAction::Refuse:
      std::fprintf(stderr, "lomberhal: %s\n\"lomberhal --help\" toont alle opties.\n", command.problem.c_str());
      return 2;
    case app::CommandAction::Play:
      break;
  }
  if (!DisplayOrSay()) return 1;
  try {
    engine::RuntimeOptions options;
    options.paths = engine::AppPaths::FromArguments(args);
    std::error_code ec;
    std::filesystem::create_directories(options.paths.dataDir, ec);
    // Made before the runtime: the scene's behaviours use it until they are destroyed.
    const auto preferences = app::OpenPreferences(options.paths.dataDir);
    options.placement = app::RememberedPlacement(*preferences);
    engine::Runtime runtime(options);
    // The volume the player chose in the garage's settings holds on the desk too.
    runtime.Audio().masterVolume = ReadPlayerSettings(*preferences).MasterVolume();
    const std::string problem = app::LoadScene(
        runtime, engine::OptionValue(args, "--scene", std::string(app::kDefaultScene)), *preferences);
    if (!problem.empty()) {
      std::fprintf(stderr, "lomberhal: %s\n", problem.c_str());
      return 2;
    }
    runtime.Run();
    // The next start opens where this one ended, full screen or not.
    app::RememberPlacement(*preferences, runtime.Placement());
    preferences->Flush();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lomberhal: %s\n", e.what());
    return 1;
  }
  return 0;
}
