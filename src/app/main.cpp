// The game's launcher: the garage unless the command line says otherwise
// (app/command_line.h lists the options). What it says goes through
// app/game_messages.h: the terminal on Linux, the console, a message box or
// the log on Windows.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

#include "app/command_line.h"
#include "app/game_messages.h"
#include "app/scenes.h"
#include "app/window_memory.h"
#include "engine/app_paths.h"
#include "engine/display.h"
#include "engine/runtime.h"
#include "engine/version.h"
#include "store/player_settings.h"

int main(int argc, char** argv) {
  using namespace lomberhal;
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
    // Made before the runtime: the scene's behaviours use it until they are destroyed.
    const auto preferences = app::OpenPreferences(options.paths.dataDir);
    options.placement = app::RememberedPlacement(*preferences);
    engine::Runtime runtime(options);
    // The volume the player chose in the garage's settings holds on the desk too.
    runtime.Audio().masterVolume = ReadPlayerSettings(*preferences).MasterVolume();
    const std::string scene = engine::OptionValue(args, "--scene", std::string(app::kDefaultScene));
    const std::string problem = app::LoadScene(runtime, scene, *preferences);
    if (!problem.empty()) {
      app::SayCannotStart(problem);
      return 2;
    }
    runtime.Run();
    // The next start opens where this one ended, full screen or not. The
    // garage's store holds the file for this copy (a second copy's writes
    // nothing); the desk read the file at its start, so the place goes
    // through a fresh read, never writing back a garage season grown since.
    if (app::SceneFrontEnd(scene) == FrontEnd::Garage) {
      if (preferences->HoldForWriting().empty()) {
        app::RememberPlacement(*preferences, runtime.Placement());
        preferences->Flush();
      }
    } else if (const auto now = app::OpenPreferences(options.paths.dataDir); now->HoldForWriting().empty()) {
      app::RememberPlacement(*now, runtime.Placement());
      now->Flush();
    }
  } catch (const std::exception& e) {
    app::SayCannotStart(e.what());
    return 1;
  }
  return 0;
}
