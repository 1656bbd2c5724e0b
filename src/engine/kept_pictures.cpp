// Kept pictures of the GUI and the blits they are drawn with.
//
//   blits ......... CopyCut, DrawSlices, CopyBanded, RoundedCoverage
//   the cache ..... Find, Fits, Keep, EndFrame
//   building ...... DrawInto, Render (a target texture), Read (its pixels), Upload
//   pictures ...... Box, Turned, Tilted, Rounded, FillTile
#include "engine/kept_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace lomberhal::engine {

namespace {

// Keeps finished GUI pictures as textures, so that scaling, turning, rounding or tinting is done
// once and later frames only copy. Each picture method builds a key from all that shapes the
// result and asks Find; on a miss it gets room from Fits, builds through Render or through Read
// and Upload, and stores with Keep. Most pictures wait until their key was also missed in the
// frame before. EndFrame has to run once a frame, because ages and that waiting rest on it. The
// buffers read_ and turned_ are shared, so each build overwrites the last one's pixels.
constexpr std::int64_t kKeepFrames = 120;
// Longest side of a kept picture, in pixels. A picture within it still has to pass the pixel
// budget in Fits.
constexpr int kMaxSide = 4096;

}  // namespace

// --- blits ---

void CopyCut(SDL_Renderer* r, SDL_Texture* t, SDL_Rect src, SDL_Rect dst, int flip, int outW, int outH) {
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
  const int x0 = std::max(dst.x, 0), y0 = std::max(dst.y, 0);
  const int x1 = std::min(dst.x + dst.w, outW), y1 = std::min(dst.y + dst.h, outH);
  if (x0 >= x1 || y0 >= y1) return;
  // A copy that lies wholly inside the output keeps its rectangles untouched; only a cut one has
  // its source shortened by the same shares.
  if (x0 != dst.x || y0 != dst.y || x1 != dst.x + dst.w || y1 != dst.y + dst.h) {
    // Shares of the target cut off at each side. With dst.x = -10, dst.w = 40 and src.w = 20, left
    // is 10 / 40 = 0.25, so 5 source pixels go and the other 15 fill the 30 target pixels still in
    // view.
    double left = double(x0 - dst.x) / dst.w, right = double(dst.x + dst.w - x1) / dst.w;
    double top = double(y0 - dst.y) / dst.h, bottom = double(dst.y + dst.h - y1) / dst.h;
    // In a mirrored copy the target's left edge shows the source's right edge, so the shares
    // change sides.
    if (flip & SDL_FLIP_HORIZONTAL) std::swap(left, right);
    if (flip & SDL_FLIP_VERTICAL) std::swap(top, bottom);
    // Rounded down, so a source pixel that is still partly in view is kept.
    const int cl = static_cast<int>(left * src.w), cr = static_cast<int>(right * src.w);
    const int ct = static_cast<int>(top * src.h), cb = static_cast<int>(bottom * src.h);
    src = {src.x + cl, src.y + ct, std::max(1, src.w - cl - cr), std::max(1, src.h - ct - cb)};
    dst = {x0, y0, x1 - x0, y1 - y0};
  }
  if (flip == 0)
    SDL_RenderCopy(r, t, &src, &dst);
  else
    SDL_RenderCopyEx(r, t, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Columns index the x values and rows the y values. A slice with no width or height is skipped by
// CopyCut, so a layout may leave parts empty.
void DrawSlices(SDL_Renderer* r, SDL_Texture* t, const SliceLayout& l, int x0, int y0, int outW, int outH) {
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      CopyCut(r, t, {l.sx[col], l.sy[row], l.sw[col], l.sh[row]},
              {x0 + l.dx[col], y0 + l.dy[row], l.dw[col], l.dh[row]}, 0, outW, outH);
}

void CopyBanded(SDL_Renderer* r, const KeptPicture& p, const SDL_Rect& dst, Rgba8 modulation) {
  const auto modulate = [&](SDL_Texture* t) {
    SDL_SetTextureColorMod(t, modulation.r, modulation.g, modulation.b);
    SDL_SetTextureAlphaMod(t, modulation.a);
  };
  modulate(p.texture);
  // The second clamp starts at from, so the band can't have a negative height even if solidTo is
  // smaller than solidFrom.
  const int from = std::clamp(p.solidFrom, 0, dst.h), to = std::clamp(p.solidTo, from, dst.h);
  if (to == from || p.solid == nullptr) {
    SDL_RenderCopy(r, p.texture, nullptr, &dst);
    return;
  }
  // Source and target have the same size, so rows are copied unscaled: dst is expected to have the
  // picture's own width and height.
  const auto band = [&](SDL_Texture* t, int srcY, int y0, int y1) {
    if (y1 <= y0) return;
    const SDL_Rect src{0, srcY, dst.w, y1 - y0}, to{dst.x, dst.y + y0, dst.w, y1 - y0};
    SDL_RenderCopy(r, t, &src, &to);
  };
  modulate(p.solid);
  // The solid texture is kept with blending off, which would ignore the alpha of a fade. Blending
  // is switched on for this draw only and off again at the end.
  const bool fade = modulation.a < 255;
  if (fade) SDL_SetTextureBlendMode(p.solid, SDL_BLENDMODE_BLEND);
  band(p.texture, 0, 0, from);
  band(p.solid, 0, from, to);
  // With 100 rows, solidFrom 8 and solidTo 92, p.texture holds just 16 rows: 0 to 7 go to the top,
  // and 8 to 15 go to rows 92 to 99. Hence the source row is from, not to.
  band(p.texture, from, to, dst.h);  // the rows below follow the rows above
  if (fade) SDL_SetTextureBlendMode(p.solid, SDL_BLENDMODE_NONE);
}

// Bit 0 stands for a colour change and bit 1 for an alpha change: white at alpha 128 gives 2, a
// red of 200 at alpha 128 gives 3, plain white gives 0.
int ModulationOf(Rgba8 tint) { return (tint.r != 255 || tint.g != 255 || tint.b != 255 ? 1 : 0) | (tint.a != 255 ? 2 : 0); }

// The distance of the pixel's centre beyond the straight edges, measured to
// the corner circle's centre, against the radius; half a pixel of blend.
float RoundedCoverage(int x, int y, int w, int h, int r) {
  // For a 20 by 20 box with r = 5, pixel (0, 0) has dx = dy = 9.5 - 5 = 4.5, a distance of 6.36
  // and coverage 0. Pixel (1, 1) has 3.5 and 3.5, a distance of 4.95 and coverage 0.55. In the
  // middle of an edge dx is 0, inside is 0.5 and coverage is 1.
  const float halfW = w / 2.0f, halfH = h / 2.0f;
  const float dx = std::max(0.0f, std::abs(x + 0.5f - halfW) - (halfW - r));
  const float dy = std::max(0.0f, std::abs(y + 0.5f - halfH) - (halfH - r));
  const float inside = r - std::sqrt(dx * dx + dy * dy);
  return std::clamp(inside + 0.5f, 0.0f, 1.0f);
}

// --- the cache ---

KeptPictures::KeptPictures(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  targets_ = SDL_GetRendererInfo(renderer, &info) == 0 && SDL_RenderTargetSupported(renderer);
  // Implies targets_, so methods that test software_ needn't test both.
  software_ = targets_ && (info.flags & SDL_RENDERER_SOFTWARE);
  // Both lists get the room, since EndFrame swaps them and Find never lets a list grow past its
  // capacity.
  asked_.reserve(kAskedKeys);
  askedBefore_.reserve(kAskedKeys);
}

// A hit is stamped with the current frame, which protects it from Fits and EndFrame. A miss is
// noted in asked_, and askedBefore tells whether the key was missed in the previous frame too.
// When asked_ is full the key isn't noted, so it counts as new again next frame.
KeptPictures::Entry* KeptPictures::Find(const Key& key, bool& askedBefore) {
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    askedBefore = true;
    return &it->second;
  }
  askedBefore = std::find(askedBefore_.begin(), askedBefore_.end(), key) != askedBefore_.end();
  // Within the reserved room only: a key asked for once allocates nothing.
  if (asked_.size() < asked_.capacity() && std::find(asked_.begin(), asked_.end(), key) == asked_.end())
    asked_.push_back(key);
  return nullptr;
}

// Makes room as well as testing for it: old pictures are dropped until the new one fits, and those
// already dropped stay gone even if the answer is false. Call it before Keep, which doesn't check
// the budget.
bool KeptPictures::Fits(int w, int h) {
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
  const std::int64_t needed = std::int64_t{w} * h;
  if (needed > maxPixels_) return false;
  while (pixels_ + needed > maxPixels_) {
    auto oldest = entries_.end();
    // Looks for the least recently used picture, passing over those used in this frame or the last
    // one: at frame 50 a picture last used in 48 may go, 49 and 50 stay. Otherwise pictures on
    // screen could push each other out and be rebuilt again and again.
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->second.picture && it->second.lastUsed < frame_ - 1 &&
          (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
        oldest = it;
    if (oldest == entries_.end()) return false;
    pixels_ -= PixelsOf(oldest->second);
    entries_.erase(oldest);
  }
  return true;
}

// An empty picture is refused before entries_[key] could create an entry for it. The size is
// counted before the move empties the texture. The solid part starts empty; KeepRounded adds it
// and counts its pixels itself.
KeptPictures::Entry* KeptPictures::Keep(const Key& key, Texture picture, std::pair<int, int> solid) {
  if (!picture) return nullptr;
  pixels_ += std::int64_t{picture.Width()} * picture.Height();
  ++created_;
  Entry& e = entries_[key];
  pixels_ -= PixelsOf(e);  // a picture kept under the key before is replaced
  e = Entry{std::move(picture), frame_, solid.first, solid.second, {}};
  return &e;
}

void KeptPictures::SetScreen(int w, int h) {
  // Multiplied as double, so a large size can't overflow int; a negative side counts as 0.
  const double screen = static_cast<double>(std::max(w, 0)) * std::max(h, 0);
  // A smaller window lets pictures beyond the budget go as frames stop drawing them.
  maxPixels_ = std::max(kMaxPixels, static_cast<std::int64_t>(kScreensKept * screen));
}

void KeptPictures::EndFrame() {
  ++frame_;
  // Swapping keeps the reserved room of both lists. The keys missed in this frame become the ones
  // Find compares with in the next, and older ones are forgotten.
  std::swap(asked_, askedBefore_);
  asked_.clear();
  std::erase_if(entries_, [this](auto& entry) {
    const Entry& e = entry.second;
    // The frame number has already moved on, so a picture used in the frame just ended has age 1.
    // One last used in frame 10 goes when frame_ reaches 131.
    const bool stale = frame_ - e.lastUsed > kKeepFrames;
    if (stale) pixels_ -= PixelsOf(e);
    return stale;
  });
}

// --- building ---

namespace {

// Points the renderer at a target texture and `source` at plain copying
// (untinted, unblended), and puts both back as they were when it ends.
class DrawInto {
 public:
  // All state is read before the target changes, because viewport, clip and scale belong to the
  // target that is current. If the switch fails the source is left alone, and the destructor only
  // writes back the values it already has.
  DrawInto(SDL_Renderer* renderer, SDL_Texture* target, SDL_Texture* source)
      : renderer_(renderer), source_(source), previous_(SDL_GetRenderTarget(renderer)) {
    SDL_RenderGetViewport(renderer_, &viewport_);
    clipped_ = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip_);
    SDL_RenderGetScale(renderer_, &scaleX_, &scaleY_);
    SDL_GetRenderDrawColor(renderer_, &r_, &g_, &b_, &a_);
    SDL_GetTextureBlendMode(source_, &mode_);
    SDL_GetTextureColorMod(source_, &mr_, &mg_, &mb_);
    SDL_GetTextureAlphaMod(source_, &ma_);
    ok_ = SDL_SetRenderTarget(renderer_, target) == 0;
    if (!ok_) return;
    // Clears to transparent black, so whatever draw leaves uncovered has alpha 0.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Pixels must arrive with colour and alpha unchanged. Blended onto the clear target, white at
    // alpha 128 would be stored with a colour of about 128 and be darkened again when the kept
    // picture is blended.
    SDL_SetTextureBlendMode(source_, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source_, 255, 255, 255);
    SDL_SetTextureAlphaMod(source_, 255);
  }
  ~DrawInto() {
    SDL_SetTextureBlendMode(source_, mode_);
    SDL_SetTextureColorMod(source_, mr_, mg_, mb_);
    SDL_SetTextureAlphaMod(source_, ma_);
    // The target comes back before the viewport, clip and scale, since those calls act on the
    // current target.
    SDL_SetRenderTarget(renderer_, previous_);
    SDL_RenderSetViewport(renderer_, &viewport_);
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
    SDL_RenderSetScale(renderer_, scaleX_, scaleY_);
    SDL_SetRenderDrawColor(renderer_, r_, g_, b_, a_);
  }
  DrawInto(const DrawInto&) = delete;
  DrawInto& operator=(const DrawInto&) = delete;
  bool Ok() const { return ok_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* source_;
  SDL_Texture* previous_;
  SDL_Rect viewport_{}, clip_{};
  bool clipped_ = false, ok_ = false;
  float scaleX_ = 1, scaleY_ = 1;
  Uint8 r_ = 0, g_ = 0, b_ = 0, a_ = 0, mr_ = 255, mg_ = 255, mb_ = 255, ma_ = 255;
  SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
};

}  // namespace

// Runs draw with the renderer aimed at a cleared w by h texture, so its coordinates start at the
// picture's own corner. Failure gives an empty Texture, which Keep turns into nullptr.
template <class Draw>
Texture KeptPictures::Render(const Texture& t, int w, int h, Draw&& draw) {
  // In the texture's own pixel format, so that the kept picture blends exactly as its parts would.
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  SDL_QueryTexture(t.Native(), &format, nullptr, nullptr, nullptr);
  // Uncovered pixels need an alpha channel to stay clear, so a format without one is replaced.
  if (!SDL_ISPIXELFORMAT_ALPHA(format) || SDL_BYTESPERPIXEL(format) != 4) format = SDL_PIXELFORMAT_ARGB8888;
  Texture target(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!target) return {};
  {
    // The inner block ends this object, so the renderer is back at its former target before the
    // new texture is handed out.
    DrawInto into(renderer_, target.Native(), t.Native());
    if (!into.Ok()) return {};
    draw();
  }
  SDL_SetTextureBlendMode(target.Native(), SDL_BLENDMODE_BLEND);
  return target;
}

// Like Render, but leaves the pixels in read_ and drops the texture. The format is fixed, because
// the code working on read_ expects alpha in the top byte and blue in the lowest.
template <class Draw>
bool KeptPictures::Read(const Texture& t, int w, int h, Draw&& draw) {
  Texture target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!target) return false;
  // Declared after target and so destroyed before it: the renderer leaves the texture before the
  // texture goes away.
  DrawInto into(renderer_, target.Native(), t.Native());
  if (!into.Ok()) return false;
  draw();
  read_.resize(static_cast<std::size_t>(w) * h);
  // Has to run while into is alive, as SDL reads from the current target. Rows are packed, so
  // pixel (x, y) is read_[y * w + x].
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, read_.data(), w * 4) == 0;
}

Texture KeptPictures::Upload(int w, int h, const std::vector<Uint32>& pixels, Uint32 format) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
  if (t == nullptr) return {};
  SDL_UpdateTexture(t, nullptr, pixels.data(), w * static_cast<int>(sizeof(Uint32)));
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return Texture(t);
}

// --- pictures ---

SDL_Texture* KeptPictures::Box(const Texture& t, const SliceLayout& l, int w, int h) {
  if (!software_ || w > kMaxSide || h > kMaxSide) return nullptr;
  // Only the outer columns and rows are in the key. Layouts that agree in these, the texture and
  // the size share one picture.
  const Key key{Kind::Box, t.Id(), w, h, {l.sw[0], l.sw[2], l.sh[0], l.sh[2], l.dw[0], l.dw[2], l.dh[0], l.dh[2]}};
  bool before = false;
  if (Entry* e = Find(key, before)) return e->picture.Native();
  // A box whose size changes every frame has a new key each time, so it is never built and nothing
  // is wasted on it.
  if (!before || !Fits(w, h)) return nullptr;
  return Native(Keep(key, Render(t, w, h, [&] { DrawSlices(renderer_, t.Native(), l, 0, 0, w, h); })));
}

const Texture* KeptPictures::Turned(const Texture& t, int w, int h, int quarters) {
  if (!software_ || quarters < 1 || quarters > 3) return nullptr;
  const Key key{Kind::Turned, t.Id(), w, h, {quarters}};
  bool before = false;
  if (Entry* e = Find(key, before)) return &e->picture;
  // The value of before is not asked for here: a turned picture is built at its first request.
  if (!Fits(w, h)) return nullptr;
  const SDL_Rect whole{0, 0, w, h};
  if (!Read(t, w, h, [&] { SDL_RenderCopy(renderer_, t.Native(), nullptr, &whole); })) return nullptr;
  // Row by row of the turned picture: which pixel of the upright one lands there.
  const int tw = quarters == 2 ? w : h, th = quarters == 2 ? h : w;
  turned_.resize(read_.size());
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x) {
      // One quarter is clockwise. With w = 3 and h = 2 the turned picture is 2 by 3; its pixel (0,
      // 0) takes upright (0, 1), the lower left, and (1, 0) takes upright (0, 0). For three
      // quarters, (0, 0) takes (2, 0), the upper right.
      const int sx = quarters == 1 ? y : quarters == 2 ? w - 1 - x : w - 1 - y;
      const int sy = quarters == 1 ? h - 1 - x : quarters == 2 ? h - 1 - y : x;
      turned_[static_cast<std::size_t>(y) * tw + x] = read_[static_cast<std::size_t>(sy) * w + sx];
    }
  Entry* e = Keep(key, Upload(tw, th, turned_));
  return e ? &e->picture : nullptr;
}

const Texture* KeptPictures::Tilted(const Texture& t, int w, int h, float degrees) {
  if (!software_) return nullptr;
  // The angle is keyed in thousandths of a degree: 12.3456 becomes 12346, and angles that round
  // alike share a picture.
  const Key key{Kind::Tilted, t.Id(), w, h, {static_cast<int>(std::lround(degrees * 1000.0f))}};
  bool before = false;
  if (Entry* e = Find(key, before)) return &e->picture;
  if (!before) return nullptr;
  // Room for the turned rectangle's bounds and a pixel of its soft edge, the
  // same on both sides.
  const double angle = degrees * std::numbers::pi / 180.0;
  const double c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
  // For 100 by 20 at 30 degrees the turned bounds are about 96.6 by 67.3, so mx = -1 + 1 = 0, my =
  // 24 + 1 = 25 and the picture is 100 by 70. A margin can be negative when the turned shape is
  // narrower than the upright one, hence the test of tw and th.
  const int mx = static_cast<int>(std::ceil((w * c + h * s - w) / 2)) + 1;
  const int my = static_cast<int>(std::ceil((w * s + h * c - h) / 2)) + 1;
  const int tw = w + 2 * mx, th = h + 2 * my;
  if (tw < 1 || th < 1 || !Fits(tw, th)) return nullptr;
  // Equal margins put the centre of the upright rectangle at the centre of the picture, and SDL
  // turns about that point when no other is given.
  const SDL_Rect upright{mx, my, w, h};
  auto draw = [&] { SDL_RenderCopyEx(renderer_, t.Native(), nullptr, &upright, degrees, nullptr, SDL_FLIP_NONE); };
  Entry* e = Keep(key, Render(t, tw, th, draw));
  return e ? &e->picture : nullptr;
}

// The modulation is part of the key but not of the drawing: the pixels are kept untinted, with a
// separate texture for each modulation value.
SDL_Texture* KeptPictures::Scaled(const Texture& t, const SDL_Rect& src, int w, int h, int flip, int modulation) {
  if (!software_) return nullptr;
  const Key key{Kind::Scaled, t.Id(), w, h, {src.x, src.y, src.w, src.h, flip, modulation}};
  bool before = false;
  if (Entry* e = Find(key, before)) return e->picture.Native();
  if (!before || !Fits(w, h)) return nullptr;
  const SDL_Rect whole{0, 0, w, h};
  // Unblended and unmodulated, SDL stretches straight into the picture, as
  // it stretches into its temporary surface when it draws the copy itself.
  auto draw = [&] {
    if (flip == 0)
      SDL_RenderCopy(renderer_, t.Native(), &src, &whole);
    else
      SDL_RenderCopyEx(renderer_, t.Native(), &src, &whole, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  };
  return Native(Keep(key, Render(t, w, h, draw)));
}

bool KeptPictures::ReadRounded(const Texture& t, const SDL_Rect& src, int w, int h, int radius) {
  const SDL_Rect whole{0, 0, w, h};
  if (!Read(t, w, h, [&] { SDL_RenderCopy(renderer_, t.Native(), &src, &whole); })) return false;
  // Only the corner squares lose alpha; the rest of the picture stays as drawn.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Skips the middle columns and rows: with w = 20 and radius 5, columns 5 to 14 are left
      // alone.
      if ((x >= radius && x < w - radius) || (y >= radius && y < h - radius)) continue;
      Uint32& p = read_[static_cast<std::size_t>(y) * w + x];
      // Scales the alpha already there instead of replacing it, so a see-through source stays so:
      // 200 at coverage 0.55 becomes 110.
      const auto alpha = static_cast<Uint32>(std::lround((p >> 24) * RoundedCoverage(x, y, w, h, radius)));
      p = (p & 0x00ffffffu) | alpha << 24;
    }
  return true;
}

namespace {

// Each channel times the tint's, rounded down as SDL's modulation rounds.
void Multiply(std::vector<Uint32>& pixels, Rgba8 tint) {
  // In the order of the bytes from the lowest up, so m[c] belongs to the channel at bit 8 * c. A
  // channel of 200 with a tint of 128 gives 25600 / 255 = 100.
  const Uint32 m[4] = {tint.b, tint.g, tint.r, tint.a};
  for (Uint32& p : pixels) {
    Uint32 out = 0;
    for (int c = 0; c < 4; ++c) out |= (((p >> (8 * c)) & 0xffu) * m[c] / 255u) << (8 * c);
    p = out;
  }
}

// The first run of rows whose every pixel is opaque.
std::pair<int, int> SolidRows(const std::vector<Uint32>& pixels, int w, int h) {
  int from = 0;
  const auto solid = [&](int y) {
    const Uint32* row = pixels.data() + static_cast<std::size_t>(y) * w;
    return std::all_of(row, row + w, [](Uint32 p) { return (p >> 24) == 0xffu; });
  };
  while (from < h && !solid(from)) ++from;
  // The range is half open, and a later opaque run after a gap is not counted. With no opaque row
  // both ends are h.
  int to = from;
  while (to < h && solid(to)) ++to;
  return {from, to};
}

// Used only to compare keys, so the sign doesn't matter: opaque white becomes -1.
int Packed(Rgba8 c) { return static_cast<int>(Uint32{c.r} << 24 | Uint32{c.g} << 16 | Uint32{c.b} << 8 | c.a); }

}  // namespace

KeptPictures::Entry* KeptPictures::KeepRounded(const Key& key, int w, int h) {
  const auto [from, to] = SolidRows(read_, w, h);
  // Nothing to split if no row is opaque, and if all are, the texture for the other rows would
  // have no height.
  if (to <= from || to - from == h) return Keep(key, Upload(w, h, read_));
  // The opaque rows in a texture of their own; the others, above and below, in one.
  const auto row = [&](int y) { return read_.begin() + static_cast<std::ptrdiff_t>(y) * w; };
  turned_.assign(row(from), row(to));
  Texture solid = Upload(w, to - from, turned_);
  turned_.assign(row(0), row(from));
  // Joined without a gap, which is the row order CopyBanded counts on.
  turned_.insert(turned_.end(), row(to), row(h));
  Entry* e = Keep(key, Upload(w, h - (to - from), turned_), {from, to});
  if (e == nullptr) return nullptr;
  // Only turned_ was overwritten, so read_ still holds the whole picture. Keep replaces the entry
  // just made and takes its pixels off the count.
  if (!solid) return Keep(key, Upload(w, h, read_));  // no room for two: blended whole
  SDL_SetTextureBlendMode(solid.Native(), SDL_BLENDMODE_NONE);
  pixels_ += std::int64_t{solid.Width()} * solid.Height();  // the two together are the picture's size
  e->solid = std::move(solid);
  return e;
}

KeptPicture KeptPictures::Rounded(const Texture& t, const SDL_Rect& src, int w, int h, int radius, Rgba8 tint) {
  if (!targets_) return {};
  const Rgba8 white{255, 255, 255, 255};
  // The tint goes into the pixels only with the software renderer. The flag passed to Shown tells
  // the two kinds of picture apart.
  const bool bake = software_ && tint != white;
  bool before = false;
  if (bake) {
    const Key key{Kind::Rounded, t.Id(), w, h, {radius, src.x, src.y, src.w, src.h, Packed(tint)}};
    if (Entry* e = Find(key, before)) return Shown(*e, true);
    // In the first frame, or if the build fails, control falls through to the untinted picture
    // below, so a new tint doesn't leave a gap.
    if (before && Fits(w, h) && ReadRounded(t, src, w, h, radius)) {
      // Done before KeepRounded looks for opaque rows: a tint with alpha below 255 leaves none,
      // and the picture is then kept in one piece.
      Multiply(read_, tint);
      if (Entry* e = KeepRounded(key, w, h)) return Shown(*e, true);
    }
  }
  // The untinted picture, kept at once: the first frame must already look right.
  const Key key{Kind::Rounded, t.Id(), w, h, {radius, src.x, src.y, src.w, src.h, Packed(white)}};
  if (Entry* e = Find(key, before)) return Shown(*e, false);
  if (!Fits(w, h) || !ReadRounded(t, src, w, h, radius)) return {};
  Entry* e = KeepRounded(key, w, h);
  return e ? Shown(*e, false) : KeptPicture{};
}

SDL_Texture* KeptPictures::FillTile(Rgba8 colour) {
  if (!software_) return nullptr;
  // The colour's alpha is left out of both key and tile, so fills that differ only in alpha share
  // a tile.
  const Key key{Kind::Fill, 0, kTileW, kTileH, {colour.r, colour.g, colour.b}};
  bool before = false;
  if (Entry* e = Find(key, before)) return e->picture.Native();
  if (!before || !Fits(kTileW, kTileH)) return nullptr;
  // The window's own format without alpha: SDL blends it by the surface alpha alone.
  turned_.assign(static_cast<std::size_t>(kTileW) * kTileH,
                 0xff000000u | Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | colour.b);
  return Native(Keep(key, Upload(kTileW, kTileH, turned_, SDL_PIXELFORMAT_RGB888)));
}

SDL_Texture* KeptPictures::Corners(int radius, Rgba8 colour) {
  if (!software_ || radius < 1) return nullptr;
  const int side = 2 * radius;
  const Key key{Kind::Corners, 0, side, side, {radius, colour.r, colour.g, colour.b}};
  bool before = false;
  if (Entry* e = Find(key, before)) return e->picture.Native();
  if (!before || !Fits(side, side)) return nullptr;
  // The corner mask's texels (a 2r + 1 square without its middle row and
  // column) in the colour.
  const int n = side + 1;
  turned_.resize(static_cast<std::size_t>(side) * side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Steps over the middle of the mask: with radius 3, x = 0 to 2 stay and 3 to 5 become 4 to 6
      // of a mask 7 wide. The four corners therefore meet without a gap in the kept picture.
      const int mx = x < radius ? x : x + 1, my = y < radius ? y : y + 1;
      const auto mask = static_cast<Uint32>(std::lround(RoundedCoverage(mx, my, n, n, radius) * 255));
      turned_[static_cast<std::size_t>(y) * side + x] =
          mask << 24 | Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | colour.b;
    }
  return Native(Keep(key, Upload(side, side, turned_)));
}

}  // namespace lomberhal::engine
