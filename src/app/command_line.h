// The game's command line, read in one place: what the start asks for (play a
// scene, or only say the usage or the version) and the options it names.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lomberhal::app {

struct GameCommand {
  enum class Action { Play, Help, Version };
  Action action = Action::Play;
  std::string scene;  // "--scene NAME", else the default scene
};

GameCommand ReadGameCommand(std::span<char* const> args);

// What "--help" says: the options, one line each.
std::string UsageText();
// What "--version" says: the game's name and version.
std::string VersionLine();

}  // namespace lomberhal::app
