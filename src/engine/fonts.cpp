// Opening the font files of a family once per pixel size with SDL_ttf; the
// files themselves are found by the system's own lookup (font_files.h).
#include "engine/fonts.h"

#include <SDL_ttf.h>

#include "engine/font_files.h"

namespace lomberhal::engine {

namespace {

using font_files::SameName;

constexpr std::string_view kLastResort = "DejaVu Sans";

}  // namespace

// Find and Open return null while this is false, so neither goes on to the font lookup or SDL_ttf.
FontLibrary::FontLibrary() { ready_ = TTF_Init() == 0 && font_files::Start(); }

FontLibrary::~FontLibrary() {
  // Fonts have to be closed before TTF_Quit; a null entry is a remembered failed open.
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

std::string FontLibrary::Locate(std::string_view family, bool bold) const {
  return font_files::Locate(family, bold);
}

// Each family and base size gets one Font, so repeated calls return the same pointer. A family
// that is not installed is not remembered and is looked up again on the next call.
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
  // The vector holds pointers, so growing it leaves the Fonts handed out earlier where they are.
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
  // Emboldening is set on the open font itself, so one regular file at 20 pixels can need two
  // entries, plain and synthetic. Fonts that differ only in base size share entries.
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
