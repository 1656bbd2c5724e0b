// The game's launcher: "lomberhal [--scene desk|garage] [--data-dir DIR]"; the garage
// unless told otherwise.
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

#include "app/command_line.h"
#include "app/game_messages.h"
#include "app/scenes.h"
#include "engine/app_paths.h"
#include "engine/display.h"
#include "engine/runtime.h"

int main(int argc, char** argv) {
  using namespace lomberhal;
  const std::span<char* const> args(argv, static_cast<std::size_t>(argc));
  const app::GameCommand command = app::ReadGameCommand(args);
  switch (command.action) {
    case app::GameCommand::Action::Help:
      app::SayInfo(app::UsageText());
      return 0;
    case app::GameCommand::Action::Version:
      app::SayInfo(app::VersionLine());
      return 0;
    case app::GameCommand::Action::Play:
      break;
  }
  engine::RuntimeOptions options;
  options.paths = engine::AppPaths::FromArguments(args);
  std::error_code ec;
  std::filesystem::create_directories(options.paths.dataDir, ec);
  app::StartLog(options.paths.dataDir);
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
    engine::Runtime runtime(options);
    const std::string problem = app::LoadScene(runtime, command.scene, *preferences);
    if (!problem.empty()) {
      app::SayCannotStart(problem);
      return 2;
    }
    runtime.Run();
  } catch (const std::exception& e) {
    app::SayCannotStart(e.what());
    return 1;
  }
  return 0;
}
