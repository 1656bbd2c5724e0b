// Finding the file of a font family's face on the operating system:
// fontconfig where the system has it (font_files_fontconfig.cpp), the fonts
// list of the registry and the fonts folder on Windows (font_files_windows.cpp).
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace lomberhal::engine::font_files {

// Prepares the lookup; false when the system's fonts cannot be listed.
bool Start();

// The file of the family's regular or bold face; empty when that family is
// not installed. A stand-in of another family does not count: it would hide
// the next family of the caller's list.
std::string Locate(std::string_view family, bool bold);

// Family names compare without regard to case.
inline bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace lomberhal::engine::font_files
