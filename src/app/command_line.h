// The launcher's command line: one table of options serves the parsing, the
// --help text and the manual page, so that the three never disagree.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace lomberhal::app {

struct CommandOption {
  std::string_view name;   // "--data-dir"
  std::string_view value;  // what follows it ("MAP"), or empty for a switch
  std::string_view help;   // one Dutch line
};

inline constexpr std::array<CommandOption, 5> kCommandOptions{{
    {"--scene", "desk|garage", "start de garage (standaard) of het bureau"},
    {"--data-dir", "MAP", "bewaar seizoenen en instellingen in MAP in plaats van de standaardmap"},
    {"--assets", "MAP", "lees de afbeeldingen en geluiden uit MAP"},
    {"--help", "", "toon deze hulp en stop"},
    {"--version", "", "toon de versie en stop"},
}};

enum class CommandAction { Play, Help, Version, Refuse };

struct Command {
  CommandAction action = CommandAction::Play;
  std::string problem;  // with Refuse: which option was wrong, and how
};

// Reads the arguments after the program's name. An unknown option, a value
// where none belongs or a missing value refuses the whole line (exit 2):
// a typo must not start a season in the wrong folder.
Command ReadCommandLine(std::span<char* const> args);

// "Lomberhal 0.1.0"
std::string VersionText(std::string_view version);
// The usage line and one line per option, for --help.
std::string HelpText();
// The same table as a manual page (section 6, games) in roff, with the
// game's keys from its table of keys.
std::string ManualPage(std::string_view version);

}  // namespace lomberhal::app
