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
  // Font objects opened so far (failed attempts included); a steady frame adds none.
  std::size_t OpenedCount() const { return open_.size(); }

 private:
  std::string Locate(std::string_view family, bool bold) const;

  // An open font: its file, whether bold is drawn by emboldening, its size.
  // Looked up by a view of the path, so that finding one allocates nothing.
  struct OpenKey {
    std::string_view path;
    bool synthetic;
    int size;
    auto operator<=>(const OpenKey&) const = default;
  };
  struct OwnedKey {
    std::string path;
    bool synthetic;
    int size;
    OpenKey View() const { return {path, synthetic, size}; }
  };
  struct KeyLess {
    using is_transparent = void;
    static OpenKey View(const OpenKey& k) { return k; }
    static OpenKey View(const OwnedKey& k) { return k.View(); }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return View(a) < View(b);
    }
  };

  std::vector<std::unique_ptr<Font>> fonts_;
  std::map<OwnedKey, _TTF_Font*, KeyLess> open_;
  bool ready_ = false;
};

}  // namespace lomberhal::engine
