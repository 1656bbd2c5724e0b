// Font files through fontconfig.
#include <fontconfig/fontconfig.h>

#include "engine/font_files.h"

namespace lomberhal::engine::font_files {

// fontconfig keeps a few hundred bytes of its start-up for the whole process
// and never frees them; leak checks of sanitizer builds must not count them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

bool Start() { return FcInit(); }

// The file fontconfig picks for the family, but only when it really is that
// family: fontconfig answers every question with some font.
std::string Locate(std::string_view family, bool bold) {
  const std::string name(family);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::string path;
  if (match != nullptr) {
    bool sameFamily = false;
    FcChar8* found = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &found) == FcResultMatch; ++i)
      if (SameName(reinterpret_cast<const char*>(found), family)) sameFamily = true;
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    const bool weightFits = bold ? weight >= FC_WEIGHT_DEMIBOLD : weight < FC_WEIGHT_DEMIBOLD;
    FcChar8* file = nullptr;
    if (sameFamily && weightFits && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      path = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  return path;
}

}  // namespace lomberhal::engine::font_files
