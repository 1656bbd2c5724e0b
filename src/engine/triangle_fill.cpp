// Triangles filled span by span, with SDL's software renderer's rules.
//
//   the picture ... which window surface, when it can be filled directly
//   a triangle .... SDL's edge functions solved per row for the span
//   shading ....... the rounded-down mean of the corners, kept by steps
//   the list ...... two triangles making an upright rectangle, as SDL finds them
#include "engine/triangle_fill.h"

#include "engine/window_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace lomberhal::engine {

namespace {

// Corners in SDL's fixed point: whole pixels (cut towards zero), one bit of fraction.
struct Point {
  int x, y;
};
Point Fixed(const SDL_FPoint& p) { return {static_cast<int>(p.x) * 2, static_cast<int>(p.y) * 2}; }

int Cross(const Point& a, const Point& b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// The top-left rule: pixels on a top or left edge belong to the triangle.
bool TopLeft(const Point& a, const Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  std::int64_t q = a / b;
  if (a % b != 0 && a < 0) --q;
  return q;
}

bool SameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The window's picture, as SDL_MapRGBA packs a colour into it.
struct Picture : WindowPicture {
  Uint32 Pack(int r, int g, int b, int a) const {
    const SDL_PixelFormat& f = *format;
    return static_cast<Uint32>((r >> f.Rloss) << f.Rshift | (g >> f.Gloss) << f.Gshift | (b >> f.Bloss) << f.Bshift) |
           (static_cast<Uint32>(a >> f.Aloss) << f.Ashift & f.Amask);
  }
};

// One channel of the shaded colour along a row: (w0 c0 + w1 c1 + w2 c2) / area
// rounded down, stepped by whole quotients and a remainder.
struct Channel {
  std::int64_t q = 0, rem = 0, dq = 0, dr = 0, area = 1;
  void Start(std::int64_t numerator, std::int64_t step, std::int64_t a) {
    area = a;
    q = numerator / a;  // never below zero inside the triangle
    rem = numerator - q * a;
    dq = FloorDiv(step, a);
    dr = step - dq * a;
  }
  int Next() {
    const int v = static_cast<int>(q);
    q += dq;
    rem += dr;
    if (rem >= area) {
      rem -= area;
      ++q;
    }
    return v;
  }
};

void FillTriangle(const Picture& pic, Point d0, Point d1, Point d2, SDL_Color c0, SDL_Color c1, SDL_Color c2) {
  int area = Cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;
  const bool uniform = SameColour(c0, c1) && SameColour(c1, c2);

  const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
  const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
  SDL_Rect rect{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
  SDL_IntersectRect(&rect, &pic.bounds, &rect);
  SDL_IntersectRect(&rect, &pic.clip, &rect);
  if (rect.w <= 0 || rect.h <= 0) return;

  const bool clockwise = area > 0;
  area = std::abs(area);
  int step[3] = {(d1.y - d2.y) * 2, (d2.y - d0.y) * 2, (d0.y - d1.y) * 2};  // along x
  int down[3] = {(d2.x - d1.x) * 2, (d0.x - d2.x) * 2, (d1.x - d0.x) * 2};  // along y
  // Measured at the middle of the first pixel.
  const int px = rect.x * 2 + 1, py = rect.y * 2 + 1;
  int row[3] = {Cross(d1, d2, px, py), Cross(d2, d0, px, py), Cross(d0, d1, px, py)};
  if (!clockwise)
    for (int k = 0; k < 3; ++k) {
      step[k] = -step[k];
      down[k] = -down[k];
      row[k] = -row[k];
    }
  const int bias[3] = {TopLeft(d1, d2, clockwise) ? 0 : -1, TopLeft(d2, d0, clockwise) ? 0 : -1,
                       TopLeft(d0, d1, clockwise) ? 0 : -1};
  const Uint32 flat = pic.Pack(c0.r, c0.g, c0.b, c0.a);

  for (int y = 0; y < rect.h; ++y) {
    // The pixels x of the row where every edge's w + bias >= 0.
    std::int64_t lo = 0, hi = rect.w - 1;
    for (int k = 0; k < 3 && lo <= hi; ++k) {
      const std::int64_t w = std::int64_t{row[k]} + bias[k];
      if (step[k] > 0)
        lo = std::max(lo, -FloorDiv(w, step[k]));
      else if (step[k] < 0)
        hi = std::min(hi, FloorDiv(w, -std::int64_t{step[k]}));
      else if (w < 0)
        hi = -1;
    }
    if (lo <= hi) {
      Uint32* out = pic.Row(rect.y + y) + rect.x;
      if (uniform) {
        std::fill(out + lo, out + hi + 1, flat);
      } else {
        const std::int64_t w0 = row[0] + lo * step[0], w1 = row[1] + lo * step[1], w2 = row[2] + lo * step[2];
        Channel ch[4];
        const Uint8 SDL_Color::*parts[4] = {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b, &SDL_Color::a};
        for (int c = 0; c < 4; ++c) {
          const auto p = parts[c];
          ch[c].Start(w0 * (c0.*p) + w1 * (c1.*p) + w2 * (c2.*p),
                      std::int64_t{step[0]} * (c0.*p) + std::int64_t{step[1]} * (c1.*p) + std::int64_t{step[2]} * (c2.*p),
                      area);
        }
        for (std::int64_t x = lo; x <= hi; ++x) {
          const int r = ch[0].Next(), g = ch[1].Next(), b = ch[2].Next(), a = ch[3].Next();
          out[x] = pic.Pack(r & 0xff, g & 0xff, b & 0xff, a & 0xff);
        }
      }
    }
    for (int k = 0; k < 3; ++k) row[k] += down[k];
  }
}

// An upright rectangle of one colour, cut to whole pixels as SDL cuts a filled rectangle.
void FillRectangle(const Picture& pic, const SDL_FPoint& a, const SDL_FPoint& b, SDL_Color c) {
  const float w = b.x - a.x, h = b.y - a.y;
  if (w == 0.0f || h == 0.0f) return;
  SDL_Rect rect{static_cast<int>(a.x), static_cast<int>(a.y), std::max(static_cast<int>(w), 1),
                std::max(static_cast<int>(h), 1)};
  SDL_Rect clip{};
  if (!SDL_IntersectRect(&rect, &pic.clip, &clip)) return;
  if (!SDL_IntersectRect(&clip, &pic.bounds, &clip)) return;
  const Uint32 colour = pic.Pack(c.r, c.g, c.b, c.a);
  for (int y = clip.y; y < clip.y + clip.h; ++y) std::fill_n(pic.Row(y) + clip.x, clip.w, colour);
}

}  // namespace

bool FillTrianglesDirect(SDL_Renderer* renderer, std::span<const SDL_Vertex> v, std::span<const int> indices) {
  if (indices.size() % 3 != 0 || SDL_RenderIsClipEnabled(renderer)) return false;
  for (const int i : indices)
    if (i < 0 || static_cast<std::size_t>(i) >= v.size()) return false;
  Picture pic;
  if (!OpenWindowPicture(renderer, pic)) return false;  // the clear SDL has queued goes first

  const auto triangle = [&](const int* k) {
    FillTriangle(pic, Fixed(v[k[0]].position), Fixed(v[k[1]].position), Fixed(v[k[2]].position), v[k[0]].color,
                 v[k[1]].color, v[k[2]].color);
  };
  // Pairs of triangles that share two corners and make an upright rectangle
  // of one colour are filled as that rectangle, as SDL's software renderer does.
  int prev[3] = {-1, -1, -1};
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const int k[3] = {indices[i], indices[i + 1], indices[i + 2]};
    if (prev[0] == -1) {
      std::copy(k, k + 3, prev);
      continue;
    }
    int shared = 0;
    for (const int p : prev) shared += (p == k[0] || p == k[1] || p == k[2]) ? 1 : 0;
    bool quad = shared == 2;
    int A = -1, B = -1, C = -1, C2 = -1;
    if (quad) {
      const SDL_FPoint p0 = v[k[0]].position, p1 = v[k[1]].position, p2 = v[k[2]].position;
      if (p0.x <= p1.x && p0.y <= p1.y)
        A = p0.x <= p2.x && p0.y <= p2.y ? k[0] : k[2];
      else
        A = p1.x <= p2.x && p1.y <= p2.y ? k[1] : k[2];
      if (p0.x >= p1.x && p0.y >= p1.y)
        B = p0.x >= p2.x && p0.y >= p2.y ? k[0] : k[2];
      else
        B = p1.x >= p2.x && p1.y >= p2.y ? k[1] : k[2];
      C = k[0] != A && k[0] != B ? k[0] : k[1] != A && k[1] != B ? k[1] : k[2];
      C2 = prev[0] != A && prev[0] != B ? prev[0] : prev[1] != A && prev[1] != B ? prev[1] : prev[2];
      const SDL_FPoint a = v[A].position, b = v[B].position;
      const auto rectangle = [&](const SDL_FPoint& c) { return (a.x == c.x && b.y == c.y) || (a.y == c.y && b.x == c.x); };
      quad = rectangle(v[C].position) && rectangle(v[C2].position);
      const SDL_Color col = v[A].color;
      quad = quad && SameColour(col, v[B].color) && SameColour(col, v[C].color) && SameColour(col, v[C2].color);
    }
    if (quad) {
      FillRectangle(pic, v[A].position, v[B].position, v[k[0]].color);
      prev[0] = -1;
    } else {
      triangle(prev);
      std::copy(k, k + 3, prev);
    }
  }
  if (prev[0] != -1) triangle(prev);
  return true;
}

}  // namespace lomberhal::engine
