// Reading the game's command line; the folders' options are the platform
// layer's (engine::AppPaths reads "--data-dir" and "--assets").
#include "app/command_line.h"

#include "app/scenes.h"
#include "engine/app_paths.h"
#include "engine/version.h"

namespace lomberhal::app {

namespace {

struct InfoOption {
  std::string_view name;
  GameCommand::Action action;
};
constexpr InfoOption kInfoOptions[] = {
    {"--help", GameCommand::Action::Help},
    {"-h", GameCommand::Action::Help},
    {"--version", GameCommand::Action::Version},
};

}  // namespace

GameCommand ReadGameCommand(std::span<char* const> args) {
  GameCommand command;
  for (std::size_t i = 1; i < args.size() && command.action == GameCommand::Action::Play; ++i)
    for (const InfoOption& option : kInfoOptions)
      if (args[i] && option.name == args[i]) command.action = option.action;
  command.scene = engine::OptionValue(args, "--scene", std::string(kDefaultScene));
  return command;
}

std::string UsageText() { return "lomberhal [--scene desk|garage] [--data-dir DIR] [--assets DIR] [--version]\n"; }

std::string VersionLine() { return "Lomberhal " + std::string(engine::VersionText()) + "\n"; }

}  // namespace lomberhal::app
