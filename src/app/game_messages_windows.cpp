// The game's words on Windows, where the game is a window program without a
// console of its own (see game_messages.h).
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/game_messages.h"

namespace lomberhal::app {

namespace {

// UTF-8 text as Windows wants it; the path type converts exactly that way.
std::wstring Wide(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end())).wstring();
}

// Whether a standard handle leads somewhere: a console, a pipe or a file.
bool Leads(DWORD which) {
  HANDLE handle = ::GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void Box(const std::string& text, UINT icon) {
  ::MessageBoxW(nullptr, Wide(text).c_str(), L"Lomberhal", MB_OK | MB_SETFOREGROUND | icon);
}

}  // namespace

void SayInfo(const std::string& text) {
  // Started from a console window: write there, after the prompt it shows.
  if (!Leads(STD_OUTPUT_HANDLE) && ::AttachConsole(ATTACH_PARENT_PROCESS))
    std::freopen("CONOUT$", "w", stdout);
  if (Leads(STD_OUTPUT_HANDLE)) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    return;
  }
  Box(text, MB_ICONINFORMATION);
}

void StartLog(const std::filesystem::path& dataDir) {
  const std::filesystem::path log = dataDir / "lomberhal.log";
  if (std::FILE* file = ::_wfreopen(log.c_str(), L"w", stderr)) {
    std::setvbuf(file, nullptr, _IONBF, 0);  // a crash loses no line
  }
}

void SayCannotStart(const std::string& text) {
  std::fprintf(stderr, "lomberhal: %s\n", text.c_str());
  Box("Lomberhal kan niet starten / cannot start:\n\n" + text, MB_ICONERROR);
}

}  // namespace lomberhal::app
