// Pictures the GUI keeps at their drawn size, one texture each: nine-slice
// boxes, textures turned by quarter turns, textures cropped into rounded
// rectangles (with their tint baked in), and tiles of one colour for
// translucent fills; and the blits the GUI draws them with. Inside the engine
// only. (Textures turned by other angles are kept too.)
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/color.h"
#include "engine/texture.h"

namespace lomberhal::engine {

// Where the nine slices of a box come from in the texture and go to in a
// box of w × h pixels (relative to its top-left corner).
struct SliceLayout {
  int sx[3], sw[3], sy[3], sh[3];
  int dx[3], dw[3], dy[3], dh[3];
};

// Copies with the destination cut to the picture of outW × outH pixels: the
// software renderer would otherwise scale the whole texture to a rectangle
// of any size first. The source is cut by the same fractions (mirrored when
// flipped).
void CopyCut(SDL_Renderer* r, SDL_Texture* t, SDL_Rect src, SDL_Rect dst, int flip, int outW, int outH);
void DrawSlices(SDL_Renderer* r, SDL_Texture* t, const SliceLayout& l, int x0, int y0, int outW, int outH);

// A kept picture with the rows [solidFrom, solidTo) wholly opaque, and
// whether its tint is baked in (else the caller modulates it). With opaque
// rows it lies in two textures: `solid` holds those rows, copied unblended,
// and `texture` the rows above them followed by the rows below. A texture
// keeps one blend mode: SDL maps a surface anew (and allocates) whenever its
// blend mode changes.
struct KeptPicture {
  SDL_Texture* texture = nullptr;
  SDL_Texture* solid = nullptr;
  bool tinted = false;
  int solidFrom = 0, solidTo = 0;
};
// The whole picture unscaled at dst, modulated by the colour: its opaque rows
// copied unblended (the software renderer copies those several times faster
// than it blends them), the rest blended. With an alpha below 255 every row
// is blended (a fade: the opaque rows' texture changes its blend mode and
// back, which costs a mapping in SDL).
void CopyBanded(SDL_Renderer* r, const KeptPicture& p, const SDL_Rect& dst, Rgba8 modulation);

// Which modulations a draw in this colour makes (1 colour, 2 alpha): the
// software renderer maps a texture anew (and allocates) whenever that
// changes, so a kept picture is kept for one of them.
int ModulationOf(Rgba8 tint);

// How much of pixel (x, y) a w × h rectangle with corners of radius r
// covers, 0 to 1: the anti-aliased edge of every rounded shape of the GUI.
float RoundedCoverage(int x, int y, int w, int h, int r);

// Software renderer: every stretched, turned or masked copy goes through a
// temporary surface, a kept picture is one blit without scaling. Boxes and
// pictures at other angles than quarter turns are kept once drawn alike in
// two frames running, so that one changing every frame (an animation) is
// drawn directly; quarter turns and rounded pictures are kept at once (their
// first frame must already look right). Pictures no frame drew for a while
// are freed; all of them together stay within a pixel budget, beyond which
// the GUI draws directly. A tinted picture or a fill tile is kept once drawn
// alike in two frames running too: a fade or a pulse, new every frame, draws
// modulated and keeps nothing.
class KeptPictures {
 public:
  static constexpr std::int64_t kMaxPixels = 6'000'000;  // about 24 MB of kept pictures at least
  // On a large screen the budget grows with it: the phone's frame and
  // wallpaper alone cover most of it, and a picture not kept is drawn the
  // slow way every frame.
  static constexpr double kScreensKept = 2.5;
  static constexpr int kTileW = 256, kTileH = 64;

  explicit KeptPictures(SDL_Renderer* renderer);
  bool Software() const { return software_; }

  // The box as one texture, or null when it is to be drawn slice by slice.
  SDL_Texture* Box(const Texture& t, const SliceLayout& l, int w, int h);
  // The whole texture stretched to w × h and then turned clockwise on the
  // screen by quarter turns (1 to 3): h × w pixels for an odd count, every
  // pixel moved whole. Null on other renderers than the software one, or
  // beyond the budget.
  const Texture* Turned(const Texture& t, int w, int h, int quarters);
  // The same turned by any other angle, resampled, on a transparent picture
  // that holds it whole; its size differs from w × h by even counts, so that
  // it centres on the rectangle exactly. Null as Turned, and until drawn
  // alike in two frames running.
  const Texture* Tilted(const Texture& t, int w, int h, float degrees);
  // The part src of the texture stretched to w × h (flipped by SDL's flip
  // flags), to be drawn one to one with the modulations `modulation` says
  // (ModulationOf): the software renderer scales a blended or modulated copy
  // through two temporary surfaces every time. Null on other renderers,
  // beyond the budget, and until drawn alike in two frames running.
  SDL_Texture* Scaled(const Texture& t, const SDL_Rect& src, int w, int h, int flip, int modulation);
  // The part src of the texture stretched to w × h with its corners cut round
  // at radius pixels, on the software renderer with the tint multiplied in
  // once drawn alike in two frames running (untinted until then). Null when
  // the renderer cannot draw into textures, or beyond the budget.
  KeptPicture Rounded(const Texture& t, const SDL_Rect& src, int w, int h, int radius, Rgba8 tint);
  // A kTileW × kTileH opaque tile of the colour: blended with an alpha
  // modulation it fills translucently along the software renderer's fastest
  // blend. Null on other renderers, beyond the budget, and until the colour
  // was filled in two frames running.
  SDL_Texture* FillTile(Rgba8 colour);
  // The four corners of a rounded box of corner radius r in the colour (its
  // alpha left to the caller's modulation, so that a pulse keeps nothing
  // new), side by side in a 2r × 2r picture: top-left, top-right,
  // bottom-left, bottom-right. An opaque box's corners then blend along the
  // software renderer's fast path. Null as FillTile.
  SDL_Texture* Corners(int radius, Rgba8 colour);

  // The window's size in pixels, told at every pass: the budget follows it.
  void SetScreen(int w, int h);
  std::int64_t MaxPixels() const { return maxPixels_; }
  void EndFrame();
  std::uint64_t Created() const { return created_; }
  // Pixels of all the pictures kept now, at most MaxPixels().
  std::int64_t Pixels() const { return pixels_; }

 private:
  enum class Kind : std::uint8_t { Box, Turned, Tilted, Rounded, Fill, Corners, Scaled };
  struct Key {
    Kind kind;
    std::uint64_t texture;
    int w, h;
    std::array<int, 8> p;  // what else decides the picture
    // Spelled out: not every standard library has <=> for std::array yet.
    bool operator<(const Key& o) const {
      return std::tie(kind, texture, w, h, p) < std::tie(o.kind, o.texture, o.w, o.h, o.p);
    }
    bool operator==(const Key& o) const {
      return std::tie(kind, texture, w, h, p) == std::tie(o.kind, o.texture, o.w, o.h, o.p);
    }
  };
  struct Entry {
    Texture picture;
    std::int64_t lastUsed;
    int solidFrom = 0, solidTo = 0;  // its opaque rows
    Texture solid;                   // those rows, unblended; then `picture` holds the others
  };
  // Keys asked for in a frame without a picture kept, remembered for the
  // next frame in reserved room: a tint new every frame allocates nothing.
  static constexpr std::size_t kAskedKeys = 256;

  // The kept picture's entry, marked used, or null; `askedBefore` tells
  // whether the previous frame asked for the key too.
  Entry* Find(const Key& key, bool& askedBefore);
  // Keeps the picture under the key (null when there is none).
  Entry* Keep(const Key& key, Texture picture, std::pair<int, int> solid = {0, 0});
  static SDL_Texture* Native(const Entry* e) { return e ? e->picture.Native() : nullptr; }
  static std::int64_t PixelsOf(const Entry& e) {
    const auto area = [](const Texture& t) { return t ? std::int64_t{t.Width()} * t.Height() : 0; };
    return area(e.picture) + area(e.solid);
  }
  // Whether a w × h picture may be kept: within the budget once pictures
  // drawn in neither this frame nor the last, the longest undrawn first, made
  // room for it.
  bool Fits(int w, int h);
  // Runs `draw` untinted and unblended into a transparent w × h target, the
  // renderer and the texture `t` left as they were: Render keeps the target,
  // Read leaves its pixels (ARGB, top row first) in read_.
  template <class Draw>
  Texture Render(const Texture& t, int w, int h, Draw&& draw);
  template <class Draw>
  bool Read(const Texture& t, int w, int h, Draw&& draw);
  Texture Upload(int w, int h, const std::vector<Uint32>& pixels, Uint32 format = SDL_PIXELFORMAT_ARGB8888);
  // read_ filled with the crop at w × h, its corners cut round.
  bool ReadRounded(const Texture& t, const SDL_Rect& src, int w, int h, int radius);
  KeptPicture Shown(const Entry& e, bool tinted) const {
    return {e.picture.Native(), e.solid.Native(), tinted, e.solidFrom, e.solidTo};
  }
  // Keeps a rounded picture from read_, its opaque rows a texture of their own too.
  Entry* KeepRounded(const Key& key, int w, int h);

  SDL_Renderer* renderer_;
  bool software_ = false, targets_ = false;
  std::map<Key, Entry> entries_;
  std::vector<Key> asked_, askedBefore_;
  std::int64_t frame_ = 0, pixels_ = 0, maxPixels_ = kMaxPixels;
  std::uint64_t created_ = 0;
  std::vector<Uint32> read_, turned_;  // scratch of the pictures being built
};

}  // namespace lomberhal::engine
