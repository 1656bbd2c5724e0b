// Laid-out, rendered texts for the GUI: a label's lines are broken and
// rendered once and reused while some frame draws them; texts that no frame
// drew for a while are freed. Lines are rendered in the colour they are first
// drawn in, since the software renderer blends such a line several times
// faster than it tints one; drawn in another colour later, a white copy is
// rendered once more and tinted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/texture.h"

struct SDL_Renderer;
struct _TTF_Font;

namespace lomberhal::engine {

struct TextLine {
  std::string text;
  int width = 0;    // pixels
  Texture texture;  // in the layout's ink; empty for an empty line, or before the first draw
  Texture white;    // made when the line is drawn in another colour than its ink
};

struct TextLayout {
  std::vector<TextLine> lines;
  int lineSkip = 0;  // pixels from one line to the next
  int width = 0;     // widest line
  int Height() const { return lineSkip * static_cast<int>(lines.size()); }
  std::int64_t lastUsed = 0;
  bool rendered = false;
  bool whiteRendered = false;
  Rgba8 ink{255, 255, 255, 255};  // the colour of the lines' textures (alpha always 255)
  // Whether a line drawn in this colour is its texture as it is (with the
  // colour's alpha), rather than its white copy tinted.
  bool InInk(Rgba8 c) const { return c.r == ink.r && c.g == ink.g && c.b == ink.b; }
};

// Breaks text into lines: at "\n" always, and at spaces to fit wrapWidth
// pixels when wrapWidth > 0. A word wider than the width gets a line of its own.
std::vector<TextLine> BreakLines(_TTF_Font* font, std::string_view text, int wrapWidth);

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  // The layout of text in this font; `render` makes the line textures too,
  // for drawing in the colour `ink` (see TextLayout::InInk).
  TextLayout& Get(_TTF_Font* font, int wrapWidth, std::string_view text, bool render,
                  Rgba8 ink = {255, 255, 255, 255});
  void EndFrame();
  std::size_t Size() const { return entries_.size(); }
  std::uint64_t TexturesCreated() const { return created_; }

 private:
  struct Key {
    _TTF_Font* font;
    int wrap;
    std::string text;
  };
  struct KeyView {
    _TTF_Font* font;
    int wrap;
    std::string_view text;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const;
    std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.font, k.wrap, k.text}); }
  };
  struct Equal {
    using is_transparent = void;
    static KeyView View(const Key& k) { return {k.font, k.wrap, k.text}; }
    static KeyView View(const KeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const KeyView x = View(a), y = View(b);
      return x.font == y.font && x.wrap == y.wrap && x.text == y.text;
    }
  };

  std::uint64_t Render(_TTF_Font* font, std::vector<TextLine>& lines, Texture TextLine::*into, Rgba8 ink);

  SDL_Renderer* renderer_;
  std::unordered_map<Key, TextLayout, Hash, Equal> entries_;
  std::int64_t frame_ = 0;
  std::uint64_t created_ = 0;
};

}  // namespace lomberhal::engine
