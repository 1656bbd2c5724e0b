// Laid-out, rendered texts for the GUI: a label's lines are broken and
// rendered once (white, tinted when drawn) and reused while some frame draws
// them; texts that no frame drew for a while are freed.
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
  Texture texture;  // empty for an empty line, or before the first draw
};

struct TextLayout {
  std::vector<TextLine> lines;
  int lineSkip = 0;  // pixels from one line to the next
  int width = 0;     // widest line
  int Height() const { return lineSkip * static_cast<int>(lines.size()); }
  std::int64_t lastUsed = 0;
  bool rendered = false;
};

// Breaks text into lines: at "\n" always, and at spaces to fit wrapWidth
// pixels when wrapWidth > 0. A word wider than the width gets a line of its own.
std::vector<TextLine> BreakLines(_TTF_Font* font, std::string_view text, int wrapWidth);

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  // The layout of text in this font; `render` makes the line textures too.
  TextLayout& Get(_TTF_Font* font, int wrapWidth, std::string_view text, bool render);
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

  SDL_Renderer* renderer_;
  std::unordered_map<Key, TextLayout, Hash, Equal> entries_;
  std::int64_t frame_ = 0;
  std::uint64_t created_ = 0;
};

}  // namespace lomberhal::engine
