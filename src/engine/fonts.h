// Operating-system fonts by family name. A Font names the font files of one
// family (regular and bold); the library opens each file once per pixel size
// and keeps it for the rest of the run. The last resort, DejaVu Sans, may
// also come with the game: a system without it (a stock Windows) finds the
// files the game ships in its assets' fonts folder.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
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

// What the screen says while the last resort is missing.
inline constexpr std::string_view kMissingFontNotice =
    "Lettertype \"DejaVu Sans\" niet gevonden: de teksten staan in een ander lettertype.";

class FontLibrary {
 public:
  // How the system's fonts are found: the file of a family's regular or bold
  // face, empty when that family is not installed (font_files::Locate).
  using SystemLookup = std::string (*)(std::string_view family, bool bold);

  // shippedFonts: the folder of the game's own copy of the last resort
  // ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf"); empty for none.
  explicit FontLibrary(std::filesystem::path shippedFonts = {}, SystemLookup system = nullptr);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The first of the families that is installed; DejaVu Sans when none is.
  // Never null while DejaVu is installed or shipped.
  const Font* FirstAvailable(std::initializer_list<std::string_view> families, int baseSize);
  // Exactly this family, or null when it is not installed. Only DejaVu Sans
  // is also looked for among the shipped files, so that a caller's list still
  // takes the system's own families first.
  const Font* Find(std::string_view family, int baseSize);
  // The last resort: DejaVu Sans at a base size of 16. Where it can be found
  // nowhere, that is said once on stderr (the log), and the first family found
  // so far draws instead, so that the screen still shows its texts (and the
  // runtime says on it why they look other); null only while no font at all
  // was found.
  const Font* Default();
  // Whether the last resort was asked for and found nowhere.
  bool LastResortMissing() const { return saidLastResortMissing_; }

  // The shipped file of a face of the last resort, empty when the family is
  // another one or the file is not there.
  static std::filesystem::path ShippedFile(const std::filesystem::path& folder, std::string_view family, bool bold);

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
    // Spelled out: not every standard library has <=> for string_view yet.
    bool operator<(const OpenKey& o) const {
      return std::tie(path, synthetic, size) < std::tie(o.path, o.synthetic, o.size);
    }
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

  void SayLastResortMissing();

  std::filesystem::path shipped_;
  SystemLookup system_;
  std::vector<std::unique_ptr<Font>> fonts_;
  std::map<OwnedKey, _TTF_Font*, KeyLess> open_;
  std::vector<std::string> missing_;  // families looked up and not found: not looked up again
  bool saidLastResortMissing_ = false;
  bool ready_ = false;
};

}  // namespace lomberhal::engine
