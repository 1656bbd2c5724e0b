// Font files in a browser page: the page sees none of the system's fonts, so
// every family is missing and the texts draw with the font the game ships.
#include "engine/font_files.h"

namespace lomberhal::engine::font_files {

bool Start() { return true; }

std::string Locate(std::string_view, bool) { return {}; }

}  // namespace lomberhal::engine::font_files
