#include "engine/blend_fill.h"

#include "engine/window_picture.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lomberhal::engine {

namespace {

// Half and half: the two colours' mean per channel, rounded down unless both are odd.
void Halves(Uint32* row, int n, Uint32 s) {
  for (int x = 0; x < n; ++x) {
    const Uint32 d = row[x];
    row[x] = (((s & 0x00fefefeu) + (d & 0x00fefefeu)) >> 1) + (s & d & 0x00010101u);
  }
}

// Each colour channel moves by ((s − d) × alpha mod 2^16) >> 8, mod 256;
// the fourth byte stays. Four pixels at a time where SSE2 is there, as
// SDL's own blend does two.
void Blend(Uint32* row, int n, Uint32 s, Uint32 alpha) {
  const Uint32 sr = (s >> 16) & 0xff, sg = (s >> 8) & 0xff, sb = s & 0xff;
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(s)), zero);  // two pixels, 16 bits a channel
  const auto a16 = static_cast<short>(alpha);
  const __m128i mult = _mm_set_epi16(0, a16, a16, a16, 0, a16, a16, a16);  // the fourth byte keeps still
  for (; x + 4 <= n; x += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    __m128i lo = _mm_unpacklo_epi8(d, zero), hi = _mm_unpackhi_epi8(d, zero);
    lo = _mm_add_epi8(_mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(src, lo), mult), 8), lo);
    hi = _mm_add_epi8(_mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(src, hi), mult), 8), hi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; x < n; ++x) {
    const Uint32 d = row[x];
    const Uint32 dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff;
    const Uint32 r = (dr + ((((sr - dr) & 0xffffu) * alpha & 0xffffu) >> 8)) & 0xff;
    const Uint32 g = (dg + ((((sg - dg) & 0xffffu) * alpha & 0xffffu) >> 8)) & 0xff;
    const Uint32 b = (db + ((((sb - db) & 0xffffu) * alpha & 0xffffu) >> 8)) & 0xff;
    row[x] = (d & 0xff000000u) | r << 16 | g << 8 | b;
  }
}

}  // namespace

bool BlendFillDirect(SDL_Renderer* renderer, SDL_Rect rect, Rgba8 colour) {
  if (colour.a == 0 || colour.a == 255) return false;
  WindowPicture pic;
  if (!OpenWindowPicture(renderer, pic)) return false;
  if (pic.format->format != SDL_PIXELFORMAT_RGB888) return false;
  SDL_Rect cut{};
  if (!SDL_IntersectRect(&rect, &pic.clip, &cut) || !SDL_IntersectRect(&cut, &pic.bounds, &cut)) return true;
  // The tile SDL would blend: the colour, opaque, in the window's own format.
  const Uint32 s = 0xff000000u | Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | colour.b;
  for (int y = cut.y; y < cut.y + cut.h; ++y) {
    Uint32* row = pic.Row(y) + cut.x;
    if (colour.a == 128)
      Halves(row, cut.w, s);
    else
      Blend(row, cut.w, s, colour.a);
  }
  return true;
}

}  // namespace lomberhal::engine
