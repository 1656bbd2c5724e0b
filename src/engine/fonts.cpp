// Finding font files by family through fontconfig and opening them once per
// pixel size with SDL_ttf.
#include "engine/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

namespace lomberhal::engine {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

constexpr std::string_view kLastResort = "DejaVu Sans";

}  // namespace

// fontconfig keeps a few hundred bytes of its start-up for the whole process
// and never frees them; leak checks of sanitizer builds must not count them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

FontLibrary::FontLibrary() { ready_ = TTF_Init() == 0 && FcInit(); }

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

// The file fontconfig picks for the family, but only when it really is that
// family: fontconfig answers every question with some font, and a stand-in
// for a missing family must not hide the next family of the caller's list.
std::string FontLibrary::Locate(std::string_view family, bool bold) const {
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

const Font* FontLibrary::Find(std::string_view family, int baseSize) {
  for (const auto& f : fonts_)
    if (SameName(f->family, family) && f->baseSize == baseSize) return f.get();
  if (!ready_) return nullptr;
  std::string regular = Locate(family, false);
  if (regular.empty()) return nullptr;
  auto font = std::make_unique<Font>();
  font->family = std::string(family);
  font->regularPath = std::move(regular);
  font->boldPath = Locate(family, true);
  font->baseSize = baseSize;
  fonts_.push_back(std::move(font));
  return fonts_.back().get();
}

const Font* FontLibrary::FirstAvailable(std::initializer_list<std::string_view> families, int baseSize) {
  for (std::string_view family : families)
    if (const Font* f = Find(family, baseSize)) return f;
  return Find(kLastResort, baseSize);
}

const Font* FontLibrary::Default() { return Find(kLastResort, 16); }

_TTF_Font* FontLibrary::Open(const Font& font, int pixelSize, bool bold) {
  if (!ready_ || pixelSize < 1) return nullptr;
  const bool synthetic = bold && font.boldPath.empty();
  const std::string& path = bold && !synthetic ? font.boldPath : font.regularPath;
  const OpenKey key{path, synthetic, pixelSize};
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (f) {
    TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
    TTF_SetFontKerning(f, 1);
    if (synthetic) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  }
  open_.emplace(OwnedKey{path, synthetic, pixelSize},
                f);  // a failure is remembered too: no retry every frame
  return f;
}

}  // namespace lomberhal::engine
