// The game's version as the build knows it (the project's version in CMake),
// for the title screen and anything else that shows it.
#pragma once

#include <string_view>

namespace lomberhal::engine {

// "major.minor.patch", e.g. "0.1.0".
std::string_view VersionText();

}  // namespace lomberhal::engine
