// The game's words on a system with a terminal: stdout and stderr as they are.
#include <cstdio>

#include "app/game_messages.h"

namespace lomberhal::app {

void SayInfo(const std::string& text) { std::fputs(text.c_str(), stdout); }

void StartLog(const std::filesystem::path&) {}

void SayCannotStart(const std::string& text) { std::fprintf(stderr, "lomberhal: %s\n", text.c_str()); }

}  // namespace lomberhal::app
