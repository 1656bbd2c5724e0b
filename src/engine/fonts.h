// Operating-system fonts by family name. A Font names the font files of one
// family (regular and bold); the library opens each file once per pixel size
// and keeps it for the rest of the run.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace lomberhal::engine {

struct Font {
  std::string family;  // the family that was found
  std::string regularPath;
  std::string boldPath;  // empty when the family has no bold face: bold is then drawn by emboldening
  int baseSize = 16;     // pixel size for styles that give none
};

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The first of the families that is installed; DejaVu Sans when none is.
  // Never null while DejaVu is installed (it is a dependency of the game).
  const Font* FirstAvailable(std::initializer_list<std::string_view> families, int baseSize);
  // Exactly this family, or null when it is not installed.
  const Font* Find(std::string_view family, int baseSize);
  // The last resort: DejaVu Sans at a base size of 16.
  const Font* Default();

  // An open font at a pixel size, bold or not; null when the file cannot be read.
  // Owned by the library. Hinting is fixed, so glyphs look the same every run.
  _TTF_Font* Open(const Font& font, int pixelSize, bool bold);

 private:
  std::string Locate(std::string_view family, bool bold) const;

  std::vector<std::unique_ptr<Font>> fonts_;
  std::map<std::pair<std::string, int>, _TTF_Font*> open_;
  bool ready_ = false;
};

}  // namespace lomberhal::engine
