// Opening the font files of a family once per pixel size with SDL_ttf; the
// files themselves are found by the system's own lookup (font_files.h), the
// last resort also among the files the game ships.
#include "engine/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "engine/font_files.h"

namespace lomberhal::engine {

namespace {

using font_files::SameName;

constexpr std::string_view kLastResort = "DejaVu Sans";
constexpr const char* kShippedRegular = "DejaVuSans.ttf";
constexpr const char* kShippedBold = "DejaVuSans-Bold.ttf";

// A path as SDL_ttf opens it: UTF-8 on every system.
std::string Utf8(const std::filesystem::path& path) {
  // u8string() yields char8_t, which does not convert to std::string by itself, so the bytes are
  // copied one by one.
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

}  // namespace

// A null lookup selects font_files::Locate. A caller's own lookup replaces it, and
// font_files::Start is then not called.
FontLibrary::FontLibrary(std::filesystem::path shippedFonts, SystemLookup system)
    : shipped_(std::move(shippedFonts)), system_(system ? system : font_files::Locate) {
  ready_ = TTF_Init() == 0 && (system != nullptr || font_files::Start());
  if (!ready_) std::fprintf(stderr, "lomberhal: fonts cannot be used (%s); no text can be drawn\n", TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit. Entries of failed opens hold null and are passed over.
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

std::filesystem::path FontLibrary::ShippedFile(const std::filesystem::path& folder, std::string_view family,
                                               bool bold) {
  if (folder.empty() || !SameName(family, kLastResort)) return {};
  std::filesystem::path file = folder / (bold ? kShippedBold : kShippedRegular);
  // With an error code, a folder that cannot be read counts as a missing file instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path{};
}

std::string FontLibrary::Locate(std::string_view family, bool bold) const {
  std::string file = system_(family, bold);
  // The system's copy comes first. Each face is looked up by itself, so the regular may come from
  // the system and the bold from the shipped folder.
  if (file.empty()) file = Utf8(ShippedFile(shipped_, family, bold));
  return file;
}

void FontLibrary::SayMissing(std::string_view family) {
  if (std::find(saidMissing_.begin(), saidMissing_.end(), family) != saidMissing_.end()) return;
  saidMissing_.emplace_back(family);
  const std::string where = shipped_.empty() ? std::string("no shipped fonts folder")
                                             : "nor in " + Utf8(shipped_ / kShippedRegular);
  // The view need not end in a zero byte, so its length is passed along with it.
  std::fprintf(stderr, "lomberhal: font \"%.*s\" not found on this system, %s%s\n",
               static_cast<int>(family.size()), family.data(), where.c_str(),
               fonts_.empty() ? "; no text can be drawn" : "; another font draws the texts");
  std::fflush(stderr);
}

// Keeps one Font per family and base size: asking for sizes 16 and 20 makes two, though both can
// share opened files, because Open goes by path. The unique_ptr keeps returned pointers valid when
// the vector grows.
const Font* FontLibrary::Find(std::string_view family, int baseSize) {
  for (const auto& f : fonts_)
    if (SameName(f->family, family) && f->baseSize == baseSize) return f.get();
  if (!ready_) return nullptr;
  std::string regular = Locate(family, false);
  if (regular.empty()) return nullptr;
  auto font = std::make_unique<Font>();
  font->family = std::string(family);
  font->regularPath = std::move(regular);
  // An empty path is accepted here, unlike for the regular face; Open then emboldens the regular
  // one.
  font->boldPath = Locate(family, true);
  font->baseSize = baseSize;
  fonts_.push_back(std::move(font));
  return fonts_.back().get();
}

const Font* FontLibrary::FirstAvailable(std::initializer_list<std::string_view> families, int baseSize) {
  for (std::string_view family : families)
    if (const Font* f = Find(family, baseSize)) return f;
  const Font* lastResort = Find(kLastResort, baseSize);
  if (lastResort == nullptr && ready_) SayMissing(kLastResort);
  return lastResort;
}

const Font* FontLibrary::Default() {
  if (const Font* font = Find(kLastResort, 16)) return font;
  if (!ready_) return nullptr;
  SayMissing(kLastResort);
  // The front is the family found earliest in the run, so the substitute stays the same once there
  // is one.
  return fonts_.empty() ? nullptr : fonts_.front().get();
}

_TTF_Font* FontLibrary::Open(const Font& font, int pixelSize, bool bold) {
  if (!ready_ || pixelSize < 1) return nullptr;
  // Emboldening is a style set on the opened font itself, so it needs its own entry: regular at 20
  // pixels is {path, false, 20} and emboldened {path, true, 20}, both from one file.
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
  // The map's key owns a copy of the path, since the view in key only borrows the Font's string.
  open_.emplace(OwnedKey{path, synthetic, pixelSize},
                f);  // a failure is remembered too: no retry every frame
  return f;
}

}  // namespace lomberhal::engine
