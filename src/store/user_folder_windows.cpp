// The user's local application-data folder on Windows, as the shell names it
// (usually C:\Users\NAME\AppData\Local): the known folder, else the
// environment's LOCALAPPDATA.
#include <windows.h>
// after windows.h
#include <knownfolders.h>
#include <shlobj.h>

#include <cstdlib>

#include "store/user_folder.h"

namespace lomberhal::store {

std::filesystem::path UserDataFolder() {
  std::filesystem::path folder;
  PWSTR known = nullptr;
  if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known) == S_OK && known) folder = known;
  ::CoTaskMemFree(known);
  if (folder.empty())
    if (const wchar_t* local = ::_wgetenv(L"LOCALAPPDATA"); local && *local) folder = local;
  return folder;
}

}  // namespace lomberhal::store
