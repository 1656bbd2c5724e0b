// Where the game's own words go. On Linux: standard output and stderr. On
// Windows the game has no console of its own: the usage and the version go
// to the console it was started from (or the pipe it writes to), else to a
// message box; stderr goes to "lomberhal.log" in the data folder; and a game
// that cannot start also says why in a message box.
#pragma once

#include <filesystem>
#include <string>

namespace lomberhal::app {

// The usage or the version, asked for on the command line.
void SayInfo(const std::string& text);

// From here on, what the game writes to stderr is kept in the data folder's
// log (Windows), or stays on stderr (elsewhere).
void StartLog(const std::filesystem::path& dataDir);

// Why the game cannot start: on stderr (the log), and in a message box on
// Windows, where nobody reads a log before the game has shown anything.
void SayCannotStart(const std::string& text);

}  // namespace lomberhal::app
