// Line breaking and the cache of rendered text lines.
#include "engine/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <string_view>

namespace lomberhal::engine {

namespace {

// Empty text, or text SDL_ttf fails to measure, counts as 0 pixels wide.
int WidthOf(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Where the word that starts at `pos` ends: the next space, except that a
// space right after the euro sign binds it to the amount that follows, so
// that a line never ends in "€".
std::size_t NextBreak(std::string_view paragraph, std::size_t pos) {
  constexpr std::string_view Euro = "\xE2\x82\xAC";
  std::size_t space = paragraph.find(' ', pos);
  // In "€ 5 now" the space at byte 3 follows the sign and precedes "5", so the search moves on to
  // byte 5 and the word is "€ 5". A sign followed by two spaces, or by a last space, breaks as
  // usual.
  while (space != std::string_view::npos && paragraph.substr(pos, space - pos).ends_with(Euro) &&
         space + 1 < paragraph.size() && paragraph[space + 1] != ' ')
    space = paragraph.find(' ', space + 1);
  return space == std::string_view::npos ? paragraph.size() : space;
}

// Texts that no frame has drawn for this many frames are freed.
constexpr std::int64_t kKeepFrames = 120;

}  // namespace

// Gives at least one line: empty text yields one empty line, and "a\n" yields two, the second
// empty.
std::vector<TextLine> BreakLines(TTF_Font* font, std::string_view text, int wrapWidth) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (wrapWidth <= 0) {
      TextLine line;
      line.text = std::string(paragraph);
      line.width = WidthOf(font, line.text);
      lines.push_back(std::move(line));
    } else {
      // Greedy: add words while the line still fits.
      std::string current;
      int currentWidth = 0;
      std::size_t pos = 0;
      // Tells "no word yet" from "an empty word taken", so a leading space survives: " a" gives
      // first "" and then " a".
      bool any = false;
      // The <= lets an empty paragraph, or the empty word after a trailing space, take one turn;
      // NextBreak returning the size then ends the loop through pos = size + 1.
      while (pos <= paragraph.size()) {
        const std::size_t space = NextBreak(paragraph, pos);
        const std::string_view word = paragraph.substr(pos, space - pos);
        std::string candidate =
            current.empty() && !any ? std::string(word) : current + " " + std::string(word);
        const int w = WidthOf(font, candidate);
        if (w <= wrapWidth || (current.empty() && !any)) {
          current = std::move(candidate);
          currentWidth = w;
          any = true;
        } else {
          // The space at the break is dropped. With a width of 100, a line of 95 that the next
          // word would take to 120 is stored as 95, and that word starts the next line.
          lines.push_back({std::move(current), currentWidth, {}, {}});
          current = std::string(word);
          currentWidth = WidthOf(font, current);
        }
        pos = space + 1;
      }
      lines.push_back({std::move(current), currentWidth, {}, {}});
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

// Stored keys are hashed through this same function, which a lookup by view needs in order to find
// them without building a string.
std::size_t TextCache::Hash::operator()(const KeyView& k) const {
  std::size_t h = std::hash<std::string_view>{}(k.text);
  h ^= std::hash<const void*>{}(k.font) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  h ^= std::hash<int>{}(k.wrap) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

// The reference outlives later insertions, as unordered_map keeps its elements in place, but not
// an EndFrame that drops the entry.
TextLayout& TextCache::Get(TTF_Font* font, int wrapWidth, std::string_view text, bool render, Rgba8 ink) {
  auto it = entries_.find(KeyView{font, wrapWidth, text});
  if (it == entries_.end()) {
    TextLayout layout;
    layout.lines = BreakLines(font, text, wrapWidth);
    layout.lineSkip = TTF_FontLineSkip(font);
    for (const auto& l : layout.lines) layout.width = std::max(layout.width, l.width);
    it = entries_.emplace(Key{font, wrapWidth, std::string(text)}, std::move(layout)).first;
  }
  TextLayout& layout = it->second;
  // Measuring without rendering also keeps the entry alive.
  layout.lastUsed = frame_;
  if (!render) return layout;
  if (!layout.rendered) {
    layout.rendered = true;
    layout.ink = {ink.r, ink.g, ink.b, 255};
    created_ += Render(font, layout.lines, &TextLine::texture, layout.ink);
  } else if (!layout.InInk(ink) && !layout.whiteRendered) {
    // One white copy serves every other colour: drawn first in red, then blue, then green, a line
    // is rendered twice, not three times.
    layout.whiteRendered = true;
    created_ += Render(font, layout.lines, &TextLine::white, {255, 255, 255, 255});
  }
  return layout;
}

std::uint64_t TextCache::Render(TTF_Font* font, std::vector<TextLine>& lines, Texture TextLine::*into,
                                Rgba8 ink) {
  std::uint64_t made = 0;
  for (auto& line : lines) {
    // SDL_ttf reports an error for text of zero width, so empty lines keep an empty texture.
    if (line.text.empty()) continue;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{ink.r, ink.g, ink.b, 255});
    if (s == nullptr) continue;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t == nullptr) continue;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    line.*into = Texture(t);
    ++made;
  }
  return made;
}

void TextCache::EndFrame() {
  ++frame_;
  // A layout last used in frame 10 stays while frame_ is at most 130 and goes when it reaches 131.
  std::erase_if(entries_, [this](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

}  // namespace lomberhal::engine
