// Immediate-mode drawing on the SDL renderer.
//
//   pixels ........ snapping GUI rectangles to whole pixels, tint and blits
//   rectangles .... FillRect, DrawTexture, DrawTextureUV, DrawTextureRotated,
//                   DrawTextureRounded, DrawRounded
//   boxes ......... nine-slice drawing shared by DrawBox and DrawRounded
//                   (boxes, turned and rounded pictures are kept at their
//                   drawn size by KeptPictures, kept_pictures.h)
//   text .......... Label and MeasureText through the text cache
#include "engine/gui.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/blend_fill.h"
#include "engine/fonts.h"
#include "engine/kept_pictures.h"
#include "engine/text_cache.h"

namespace lomberhal::engine {

// White rounded-rectangle masks, one per corner radius in pixels: (2r + 1)
// texels square, nine-sliced with r-texel borders, so a corner is drawn one
// texel to one pixel and always looks the same.
class CornerMasks {
 public:
  explicit CornerMasks(SDL_Renderer* renderer) : renderer_(renderer) {}
  const Texture& ForRadius(int r) {
    auto it = masks_.find(r);
    if (it != masks_.end()) return it->second;
    const int n = 2 * r + 1;
    std::vector<Rgba8> px(static_cast<std::size_t>(n) * n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        px[static_cast<std::size_t>(y) * n + x] = {
            255, 255, 255, static_cast<std::uint8_t>(std::lround(RoundedCoverage(x, y, n, n, r) * 255))};
    ++created_;
    return masks_.emplace(r, Texture::FromPixels(renderer_, n, n, px)).first->second;
  }
  std::uint64_t created_ = 0;

 private:
  SDL_Renderer* renderer_;
  std::map<int, Texture> masks_;
};

namespace {

struct PixelRect {
  int x0, y0, x1, y1;
  int W() const { return x1 - x0; }
  int H() const { return y1 - y0; }
};

// Rounds the edges, not the size, so rectangles that touch in GUI units
// touch in pixels too.
PixelRect Snap(const Rect& r) {
  float x0 = r.x, x1 = r.x + r.w, y0 = r.y, y1 = r.y + r.h;
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  auto round = [](float v) { return static_cast<int>(std::clamp(std::floor(v + 0.5f), -1e8f, 1e8f)); };
  return {round(x0), round(y0), round(x1), round(y1)};
}

std::uint8_t Byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void Modulate(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(t, Byte(c.a));
}

// Splits a length into start border, middle and end border, shrinking the
// borders evenly when they do not fit.
struct Split {
  int a, b;  // border sizes in pixels
};
Split Borders(int total, float a, float b) {
  a = std::max(0.0f, a);
  b = std::max(0.0f, b);
  if (a + b > total && a + b > 0) {
    const float k = total / (a + b);
    a *= k;
    b *= k;
  }
  const int ia = static_cast<int>(std::lround(a));
  return {ia, std::min(total - ia, static_cast<int>(std::lround(b)))};
}

// The nine slices of a box of w × h pixels: texel borders sl, sr, st, sb
// become pixel borders dl, dr, dt, db.
SliceLayout LayOut(const Texture& t, int w, int h, int sl, int sr, int st, int sb, float dl, float dr,
                   float dt, float db) {
  sl = std::clamp(sl, 0, t.Width());
  sr = std::clamp(sr, 0, t.Width() - sl);
  st = std::clamp(st, 0, t.Height());
  sb = std::clamp(sb, 0, t.Height() - st);
  const Split x = Borders(w, sl ? dl : 0, sr ? dr : 0);
  const Split y = Borders(h, st ? dt : 0, sb ? db : 0);
  return {{0, sl, t.Width() - sr},  {sl, t.Width() - sl - sr, sr},
          {0, st, t.Height() - sb}, {st, t.Height() - st - sb, sb},
          {0, x.a, w - x.b},        {x.a, w - x.a - x.b, x.b},
          {0, y.a, h - y.b},        {y.a, h - y.a - y.b, y.b}};
}

// A corner radius in pixels: at most half the shorter side, and no larger
// than the corner masks go.
int CornerPixels(float radius, const GuiTransform& transform, const PixelRect& d) {
  const float scale = std::min(std::abs(transform.scale.x), std::abs(transform.scale.y));
  const float maxRadius = std::min(d.W(), d.H()) / 2.0f;
  return static_cast<int>(std::lround(std::clamp(radius * scale, 0.0f, std::min(maxRadius, 256.0f))));
}

// The middle part of a tw × th texture with the aspect of a w × h rectangle.
SDL_Rect CoverCrop(int tw, int th, int w, int h) {
  if (std::int64_t{tw} * h > std::int64_t{th} * w) {
    const int sw = std::clamp(static_cast<int>(std::lround(double(th) * w / h)), 1, tw);
    return {(tw - sw) / 2, 0, sw, th};
  }
  const int sh = std::clamp(static_cast<int>(std::lround(double(tw) * h / w)), 1, th);
  return {0, (th - sh) / 2, tw, sh};
}

int VerticalSlot(Anchor a) { return static_cast<int>(a) / 3; }
int HorizontalSlot(Anchor a) { return static_cast<int>(a) % 3; }

}  // namespace

namespace {

// A box from its kept texture when there is one, else slice by slice.
void DrawNineSlice(SDL_Renderer* r, KeptPictures& kept, const PixelRect& d, const Texture& t,
                   const SliceLayout& l, Color tint, int outW, int outH) {
  if (SDL_Texture* box = kept.Box(t, l, d.W(), d.H())) {
    // Unscaled: SDL cuts it at the window's edges exactly.
    Modulate(box, tint);
    const SDL_Rect dst{d.x0, d.y0, d.W(), d.H()};
    SDL_RenderCopy(r, box, nullptr, &dst);
    return;
  }
  Modulate(t.Native(), tint);
  DrawSlices(r, t.Native(), l, d.x0, d.y0, outW, outH);
}

// Filled directly rather than with the white texture: it shows the same
// pixels (within a step of rounding), but the software renderer fills many
// times faster than it stretches and modulates a texture. A translucent fill
// of a colour kept as a tile is tiled with it, the part on the window only:
// SDL blends an opaque texture by a surface alpha about three times faster
// than it blends a filled rectangle.
void FillPixels(SDL_Renderer* r, KeptPictures& kept, const PixelRect& d, Rgba8 fill, int outW, int outH) {
  if (d.W() <= 0 || d.H() <= 0 || fill.a == 0) return;
  // Faster still: the tile's own blend, straight into the window's picture.
  if (fill.a < 255 && BlendFillDirect(r, {d.x0, d.y0, d.W(), d.H()}, fill)) return;
  if (SDL_Texture* tile = fill.a < 255 ? kept.FillTile(fill) : nullptr) {
    const int x0 = std::max(d.x0, 0), y0 = std::max(d.y0, 0);
    const int x1 = std::min(d.x1, outW), y1 = std::min(d.y1, outH);
    SDL_SetTextureAlphaMod(tile, fill.a);
    for (int y = y0; y < y1; y += KeptPictures::kTileH)
      for (int x = x0; x < x1; x += KeptPictures::kTileW) {
        const SDL_Rect src{0, 0, std::min(KeptPictures::kTileW, x1 - x), std::min(KeptPictures::kTileH, y1 - y)};
        const SDL_Rect dst{x, y, src.w, src.h};
        SDL_RenderCopy(r, tile, &src, &dst);
      }
    return;
  }
  Uint8 oldR, oldG, oldB, oldA;
  SDL_BlendMode oldMode = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawColor(r, &oldR, &oldG, &oldB, &oldA);
  SDL_GetRenderDrawBlendMode(r, &oldMode);
  SDL_SetRenderDrawBlendMode(r, fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, fill.r, fill.g, fill.b, fill.a);
  const SDL_Rect rect{d.x0, d.y0, d.W(), d.H()};
  SDL_RenderFillRect(r, &rect);
  SDL_SetRenderDrawBlendMode(r, oldMode);
  SDL_SetRenderDrawColor(r, oldR, oldG, oldB, oldA);
}

// A rounded box on the software renderer whose corners fit whole: its four
// corners one to one, the rest three plain fills. Blending one colour over
// the box's middle costs the software renderer a fraction of modulating a
// whole kept mask box. The corners come in their colour once kept (only
// their alpha modulated), from the modulated mask until then.
void DrawRoundedPieces(SDL_Renderer* r, KeptPictures& kept, const PixelRect& d, const Texture& mask, int px,
                       Color colour, int outW, int outH) {
  const Rgba8 fill = colour.ToBytes();
  SDL_Texture* corners = kept.Corners(px, fill);
  // The kept corners lie side by side; the mask's have its middle texel between them.
  const int step = corners ? px : px + 1;
  if (corners != nullptr) {
    Modulate(corners, {1, 1, 1, colour.a});
  } else {
    corners = mask.Native();
    Modulate(corners, colour);
  }
  for (int corner = 0; corner < 4; ++corner) {
    const bool right = corner % 2 == 1, bottom = corner >= 2;
    const SDL_Rect src{right ? step : 0, bottom ? step : 0, px, px};
    CopyCut(r, corners, src, {right ? d.x1 - px : d.x0, bottom ? d.y1 - px : d.y0, px, px}, 0, outW, outH);
  }
  FillPixels(r, kept, {d.x0 + px, d.y0, d.x1 - px, d.y0 + px}, fill, outW, outH);
  FillPixels(r, kept, {d.x0, d.y0 + px, d.x1, d.y1 - px}, fill, outW, outH);
  FillPixels(r, kept, {d.x0 + px, d.y1 - px, d.x1 - px, d.y1}, fill, outW, outH);
}

// A stretched or flipped copy of a smoothly scaled texture kept at its drawn
// size, or null. A texture scaled to the nearest texel (the white one) is
// stretched without a temporary surface and needs none.
SDL_Texture* KeptScaled(KeptPictures& kept, const Texture& t, const SDL_Rect& src, const PixelRect& d, int flip,
                        Color tint) {
  if (src.w == d.W() && src.h == d.H() && flip == 0) return nullptr;
  SDL_ScaleMode mode = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(t.Native(), &mode);
  if (mode == SDL_ScaleModeNearest && flip == 0) return nullptr;
  return kept.Scaled(t, src, d.W(), d.H(), flip, ModulationOf(tint.ToBytes()));
}

}  // namespace

Gui::Gui(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer),
      fonts_(fonts),
      texts_(std::make_unique<TextCache>(renderer)),
      corners_(std::make_unique<CornerMasks>(renderer)),
      kept_(std::make_unique<KeptPictures>(renderer)) {
  const std::vector<Rgba8> white(16, Rgba8{255, 255, 255, 255});
  white_ = Texture::FromPixels(renderer, 4, 4, white);
  if (white_) SDL_SetTextureScaleMode(white_.Native(), SDL_ScaleModeNearest);
}

Gui::~Gui() = default;

void Gui::BeginPass(const GuiEvent& e) {
  event_ = e;
  inPass_ = true;
  transform_ = {};
  tint_ = {};
  SDL_GetRendererOutputSize(renderer_, &outWidth_, &outHeight_);
  kept_->SetScreen(outWidth_, outHeight_);
}

void Gui::EndPass() {
  inPass_ = false;
  event_ = {};
}

void Gui::EndFrame() {
  texts_->EndFrame();
  kept_->EndFrame();
}

std::size_t Gui::CachedTextCount() const { return texts_->Size(); }

std::uint64_t Gui::TexturesCreated() const {
  return texts_->TexturesCreated() + corners_->created_ + kept_->Created();
}

std::int64_t Gui::KeptPixels() const { return kept_->Pixels(); }

Texture Gui::CreateTexture(int width, int height, std::span<const Rgba8> pixels) {
  return Texture::FromPixels(renderer_, width, height, pixels);
}

// --- rectangles ---

void Gui::FillRect(const Rect& r, Color c) {
  if (!Painting()) return;
  FillPixels(renderer_, *kept_, Snap(transform_.Apply(r)), (tint_ * c).ToBytes(), outWidth_, outHeight_);
}

void Gui::DrawTexture(const Rect& r, const Texture& t, ScaleMode mode) {
  if (!Painting() || !t) return;
  const float tw = static_cast<float>(t.Width()), th = static_cast<float>(t.Height());
  Rect target = r;
  Rect uv{0, 0, 1, 1};
  const float rectAspect = r.h != 0 ? r.w / r.h : 0, texAspect = tw / th;
  if (mode == ScaleMode::ScaleToFit && r.w > 0 && r.h > 0) {
    if (texAspect > rectAspect) {
      target.h = r.w / texAspect;
      target.y = r.y + (r.h - target.h) / 2;
    } else {
      target.w = r.h * texAspect;
      target.x = r.x + (r.w - target.w) / 2;
    }
  } else if (mode == ScaleMode::ScaleAndCrop && r.w > 0 && r.h > 0) {
    if (texAspect > rectAspect) {
      uv.w = rectAspect / texAspect;
      uv.x = (1 - uv.w) / 2;
    } else {
      uv.h = texAspect / rectAspect;
      uv.y = (1 - uv.h) / 2;
    }
  }
  DrawTextureUV(target, t, uv);
}

void Gui::DrawTextureUV(const Rect& r, const Texture& t, const Rect& uv) {
  if (!Painting() || !t) return;
  const PixelRect d = Snap(transform_.Apply(r));
  if (d.W() <= 0 || d.H() <= 0) return;
  float u0 = uv.x, u1 = uv.x + uv.w, v0 = uv.y, v1 = uv.y + uv.h;
  const bool flipX = u1 < u0, flipY = v1 < v0;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  // v runs up from the bottom row; SDL's rows run down from the top.
  const float tw = static_cast<float>(t.Width()), th = static_cast<float>(t.Height());
  const int sx0 = static_cast<int>(std::lround(std::clamp(u0, 0.0f, 1.0f) * tw));
  const int sx1 = static_cast<int>(std::lround(std::clamp(u1, 0.0f, 1.0f) * tw));
  const int sy0 = static_cast<int>(std::lround((1 - std::clamp(v1, 0.0f, 1.0f)) * th));
  const int sy1 = static_cast<int>(std::lround((1 - std::clamp(v0, 0.0f, 1.0f)) * th));
  if (sx1 <= sx0 || sy1 <= sy0) return;
  // A texture drawn with v upside down shows its rows top to bottom: SDL's vertical flip.
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
  if (SDL_Texture* kept = KeptScaled(*kept_, t, src, d, flip, tint_)) {
    // One to one: SDL cuts it at the window's edges exactly.
    Modulate(kept, tint_);
    const SDL_Rect dst{d.x0, d.y0, d.W(), d.H()};
    SDL_RenderCopy(renderer_, kept, nullptr, &dst);
    return;
  }
  Modulate(t.Native(), tint_);
  CopyCut(renderer_, t.Native(), src, {d.x0, d.y0, d.W(), d.H()}, flip, outWidth_, outHeight_);
}

void Gui::DrawTextureRotated(const Rect& r, const Texture& t, float degrees) {
  if (!Painting() || !t || !std::isfinite(degrees)) return;
  const PixelRect d = Snap(transform_.Apply(r));
  if (d.W() <= 0 || d.H() <= 0) return;
  degrees = std::fmod(degrees, 360.0f);
  const float quarter = std::round(degrees / 90.0f);
  const Texture* kept = nullptr;
  if (std::abs(degrees - 90.0f * quarter) < 0.01f) {
    const int quarters = (static_cast<int>(quarter) % 4 + 4) % 4;
    if (quarters == 0) {
      DrawTextureUV(r, t, {0, 0, 1, 1});
      return;
    }
    kept = kept_->Turned(t, d.W(), d.H(), quarters);
  } else {
    kept = kept_->Tilted(t, d.W(), d.H(), degrees);
  }
  if (kept) {
    // Centred on the rectangle, to the whole pixel.
    const int w = kept->Width(), h = kept->Height();
    const SDL_Rect dst{d.x0 + (d.W() - w) / 2, d.y0 + (d.H() - h) / 2, w, h};
    Modulate(kept->Native(), tint_);
    SDL_RenderCopy(renderer_, kept->Native(), nullptr, &dst);
    return;
  }
  // Beyond this the software renderer's temporary surfaces grow too large to be worth it.
  if (std::max(d.W(), d.H()) > 16384) return;
  Modulate(t.Native(), tint_);
  const SDL_FRect dst{static_cast<float>(d.x0), static_cast<float>(d.y0), static_cast<float>(d.W()),
                      static_cast<float>(d.H())};
  SDL_RenderCopyExF(renderer_, t.Native(), nullptr, &dst, degrees, nullptr, SDL_FLIP_NONE);
}

void Gui::DrawTextureRounded(const Rect& r, const Texture& t, float radius) {
  if (!Painting() || !t) return;
  const PixelRect d = Snap(transform_.Apply(r));
  if (d.W() <= 0 || d.H() <= 0) return;
  const SDL_Rect src = CoverCrop(t.Width(), t.Height(), d.W(), d.H());
  const int px = CornerPixels(radius, transform_, d);
  if (px > 0) {
    const KeptPicture kept = kept_->Rounded(t, src, d.W(), d.H(), px, tint_.ToBytes());
    if (kept.texture) {
      const SDL_Rect dst{d.x0, d.y0, d.W(), d.H()};
      CopyBanded(renderer_, kept, dst, (kept.tinted ? Color{} : tint_).ToBytes());
      return;
    }
  }
  // Square corners, or a renderer that cannot keep the picture: the crop as it is.
  Modulate(t.Native(), tint_);
  CopyCut(renderer_, t.Native(), src, {d.x0, d.y0, d.W(), d.H()}, 0, outWidth_, outHeight_);
}

void Gui::DrawRounded(const Rect& r, Color c, float radius) {
  if (!Painting()) return;
  const PixelRect d = Snap(transform_.Apply(r));
  if (d.W() <= 0 || d.H() <= 0) return;
  const int px = CornerPixels(radius, transform_, d);
  if (px <= 0) {
    FillRect(r, c);
    return;
  }
  const Texture& mask = corners_->ForRadius(px);
  if (!mask) return;
  if (kept_->Software() && 2 * px <= d.W() && 2 * px <= d.H()) {
    DrawRoundedPieces(renderer_, *kept_, d, mask, px, tint_ * c, outWidth_, outHeight_);
    return;
  }
  const float border = static_cast<float>(px);
  DrawNineSlice(renderer_, *kept_, d, mask,
                LayOut(mask, d.W(), d.H(), px, px, px, px, border, border, border, border), tint_ * c,
                outWidth_, outHeight_);
}

// --- boxes ---

void Gui::DrawBox(const Rect& r, const BoxStyle& style) {
  if (!Painting() || style.background == nullptr || !*style.background) return;
  const PixelRect d = Snap(transform_.Apply(r));
  if (d.W() <= 0 || d.H() <= 0) return;
  const Texture& t = *style.background;
  const float sx = std::abs(transform_.scale.x), sy = std::abs(transform_.scale.y);
  DrawNineSlice(renderer_, *kept_, d, t,
                LayOut(t, d.W(), d.H(), style.left, style.right, style.top, style.bottom, style.left * sx,
                       style.right * sx, style.top * sy, style.bottom * sy),
                tint_, outWidth_, outHeight_);
}

// --- text ---

void Gui::Label(const Rect& r, std::string_view text, const TextStyle& style) {
  if (!Painting() || text.empty()) return;
  const Font* font = style.font ? style.font : fonts_.Default();
  if (font == nullptr) return;
  // Text is rasterised at its size on screen, so a scaled canvas stays sharp.
  const float scale = std::abs(transform_.scale.y);
  const int size = style.fontSize > 0 ? style.fontSize : font->baseSize;
  const int px = static_cast<int>(std::lround(size * scale));
  TTF_Font* ttf = fonts_.Open(*font, px, style.bold);
  if (ttf == nullptr) return;
  const PixelRect box = Snap(transform_.Apply(r));
  const int wrap = style.wordWrap ? std::max(1, box.W()) : 0;
  const Color color = tint_ * style.color;
  const Rgba8 ink = color.ToBytes();
  if (ink.a == 0) return;
  TextLayout& layout = texts_->Get(ttf, wrap, text, true, ink);
  // A line in its ink only takes the colour's alpha; otherwise its white copy is tinted.
  const bool inInk = layout.InInk(ink);
  const Color modulation = inInk ? Color{1, 1, 1, color.a} : color;

  SDL_Rect savedClip{};
  const bool hadClip = SDL_RenderIsClipEnabled(renderer_);
  if (hadClip) SDL_RenderGetClipRect(renderer_, &savedClip);
  if (style.clip) {
    SDL_Rect clip{box.x0, box.y0, std::max(0, box.W()), std::max(0, box.H())};
    if (hadClip && !SDL_IntersectRect(&clip, &savedClip, &clip)) clip = {0, 0, 0, 0};
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &clip);
  }

  const int blockHeight = layout.Height();
  const int vslot = VerticalSlot(style.anchor), hslot = HorizontalSlot(style.anchor);
  int y = box.y0;
  if (vslot == 1) y = box.y0 + (box.H() - blockHeight) / 2;
  if (vslot == 2) y = box.y1 - blockHeight;
  for (const TextLine& line : layout.lines) {
    const Texture& t = inInk ? line.texture : line.white;
    if (t) {
      const int w = t.Width(), h = t.Height();
      int x = box.x0;
      if (hslot == 1) x = box.x0 + (box.W() - line.width) / 2;
      if (hslot == 2) x = box.x1 - line.width;
      Modulate(t.Native(), modulation);
      CopyCut(renderer_, t.Native(), {0, 0, w, h}, {x, y, w, h}, 0, outWidth_, outHeight_);
    }
    y += layout.lineSkip;
  }

  if (style.clip) SDL_RenderSetClipRect(renderer_, hadClip ? &savedClip : nullptr);
}

std::vector<Gui::SetLine> Gui::LinesOf(const Rect& r, std::string_view text, const TextStyle& style, int* boxWidth) {
  std::vector<SetLine> out;
  const PixelRect box = Snap(transform_.Apply(r));
  if (boxWidth != nullptr) *boxWidth = box.W();
  const Font* font = style.font ? style.font : fonts_.Default();
  if (font == nullptr || text.empty()) return out;
  const float scale = std::abs(transform_.scale.y);
  const int size = style.fontSize > 0 ? style.fontSize : font->baseSize;
  TTF_Font* ttf = fonts_.Open(*font, static_cast<int>(std::lround(size * scale)), style.bold);
  if (ttf == nullptr) return out;
  const int wrap = style.wordWrap ? std::max(1, box.W()) : 0;
  for (const TextLine& line : texts_->Get(ttf, wrap, text, false).lines) out.push_back({line.text, line.width});
  return out;
}

glm::vec2 Gui::MeasureText(std::string_view text, const TextStyle& style, float width) {
  const Font* font = style.font ? style.font : fonts_.Default();
  if (font == nullptr || text.empty()) return {0, 0};
  const float scale = std::abs(transform_.scale.y) > 0 ? std::abs(transform_.scale.y) : 1.0f;
  const int size = style.fontSize > 0 ? style.fontSize : font->baseSize;
  TTF_Font* ttf = fonts_.Open(*font, static_cast<int>(std::lround(size * scale)), style.bold);
  if (ttf == nullptr) return {0, 0};
  const int wrap =
      style.wordWrap && width > 0 ? std::max(1, static_cast<int>(std::lround(width * scale))) : 0;
  const TextLayout& layout = texts_->Get(ttf, wrap, text, false);
  return {layout.width / scale, layout.Height() / scale};
}

}  // namespace lomberhal::engine
