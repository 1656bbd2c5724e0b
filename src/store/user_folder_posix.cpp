// The user's data folder on POSIX desktops: $XDG_DATA_HOME, else ~/.local/share.
#include <cstdlib>

#include "store/user_folder.h"

namespace lomberhal::store {

std::filesystem::path UserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share";
  return {};
}

}  // namespace lomberhal::store
