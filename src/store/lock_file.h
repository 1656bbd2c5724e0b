// The lock file that keeps a second running copy of the game from writing the
// season: held open exclusively for as long as the store lives and released
// by closing it (or by the system when the program dies). The file itself is
// never deleted. One implementation file per system.
#pragma once

#include <filesystem>

namespace lomberhal::store {

// What a store says while another running copy holds its lock.
inline constexpr const char* kHeldElsewhere = "Opslaan niet beschikbaar. Controleer of het spel al openstaat.";

// Opens or creates `file` and takes it exclusively; `lease` is then the open
// descriptor. Results as in durable_file.h: 0, or the system's error number,
// an access error when rights are missing and an input/output error when
// another holder has it.
int HoldLockFile(const std::filesystem::path& file, int& lease);

// Closes a lease taken by HoldLockFile.
void ReleaseLockFile(int lease);

}  // namespace lomberhal::store
