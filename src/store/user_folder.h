// The user's own folder for program data: the local application-data folder
// on Windows, the XDG data folder elsewhere. One implementation file per system.
#pragma once

#include <filesystem>

namespace lomberhal::store {

// Empty when the system names none.
std::filesystem::path UserDataFolder();

}  // namespace lomberhal::store
