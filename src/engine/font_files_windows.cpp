// Font files on Windows, where there is no fontconfig: the system's list of
// installed fonts in the registry (the machine's, then the user's own), whose
// entries name each face as "Family (TrueType)" or "Family Bold (TrueType)"
// and give its file, by itself for a file in the fonts folder.
#include <windows.h>
// after windows.h
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>
#include <vector>

#include "engine/font_files.h"

namespace lomberhal::engine::font_files {
namespace {

constexpr const wchar_t* kFontList = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

std::wstring Wide(std::string_view text) {
  std::wstring wide(text.size(), L'\0');
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                      static_cast<int>(wide.size()));
  wide.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                      nullptr, nullptr);
  std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n, nullptr,
                        nullptr);
  return text;
}

std::filesystem::path FontsFolder() {
  std::filesystem::path folder;
  PWSTR known = nullptr;
  if (::SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &known) == S_OK && known) folder = known;
  ::CoTaskMemFree(known);
  return folder;
}

// The file an entry of one font list gives, empty when there is none.
std::filesystem::path Entry(HKEY list, const std::wstring& name) {
  wchar_t data[MAX_PATH * 2] = {};
  DWORD size = sizeof data - sizeof(wchar_t);
  DWORD type = 0;
  if (::RegQueryValueExW(list, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size) !=
          ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return {};
  std::filesystem::path file(data);
  if (file.is_relative()) file = FontsFolder() / file;
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path{};
}

}  // namespace

bool Start() { return true; }

std::string Locate(std::string_view family, bool bold) {
  const std::wstring face = Wide(family) + (bold ? L" Bold" : L"");
  std::vector<std::wstring> names = {face + L" (TrueType)", face + L" (OpenType)"};
  if (!bold) names.push_back(face + L" Regular (TrueType)");
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    HKEY list = nullptr;
    if (::RegOpenKeyExW(root, kFontList, 0, KEY_READ, &list) != ERROR_SUCCESS) continue;
    std::filesystem::path file;
    for (const std::wstring& name : names)
      if (file.empty()) file = Entry(list, name);
    ::RegCloseKey(list);
    if (!file.empty()) return Utf8(file.wstring());
  }
  return {};
}

}  // namespace lomberhal::engine::font_files
