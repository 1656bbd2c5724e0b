// Draws the garage's pictures and synthesises its inspection sounds:
//   "HandsetFrame"        the phone's bezel, portrait, its screen see-through
//   "BackstageWallpaper"  the phone's wallpaper: the stage seen from backstage
//   "InspectionGear"      a strip of three tiles: PA-speaker, LED-spot, podiumdeel
//   "TitleWorkshop"       the title picture: the quay garage's workshop, door open
//   "TestSpeaker…", "TestSluiting…" + "Goed" / "Defect"   the counter's test sounds
// Shapes are drawn at three times the output size and averaged down, which
// smooths their edges; sounds come from a fixed random seed, so every run
// writes the same files.
//
//   usage: lomberhal_garage_art <assets folder>
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "art_colour.h"

namespace {

// ---- pictures ---------------------------------------------------------------

using lomberhal::art::Hex;
using lomberhal::art::Mix;
using lomberhal::art::Point;
using lomberhal::art::Rgb;

// A colour with its coverage; a paint returns one for each design point.
struct Paint {
  Rgb c;
  float a;
};

// Signed distance from p to a rounded rectangle (negative inside).
float RoundRectDistance(float px, float py, float x, float y, float w, float h, float r) {
  r = std::min({r, w / 2, h / 2});
  const float qx = std::abs(px - (x + w / 2)) - (w / 2 - r);
  const float qy = std::abs(py - (y + h / 2)) - (h / 2 - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

bool InPolygon(const std::vector<Point>& pts, float x, float y) {
  bool inside = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Point& p = pts[i];
    const Point& q = pts[j];
    if ((p.y > y) != (q.y > y) && x < p.x + (y - p.y) / (q.y - p.y) * (q.x - p.x)) inside = !inside;
  }
  return inside;
}

float SegmentDistance(Point a, Point b, float x, float y) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  const float t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
  const float ex = x - (a.x + t * dx), ey = y - (a.y + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

// A picture in design units with an alpha channel; each unit is scale × ss
// samples wide. Samples hold premultiplied colour.
class Canvas {
 public:
  Canvas(int w, int h, int scale, int ss) : k_(static_cast<float>(scale * ss)), ss_(ss) {
    sw_ = w * scale * ss;
    sh_ = h * scale * ss;
    px_.assign(static_cast<std::size_t>(sw_) * static_cast<std::size_t>(sh_), Sample{});
  }

  // Paints every sample of the box [x0, x1) × [y0, y1) with paint(x, y) over what is there.
  template <class F>
  void Put(float x0, float y0, float x1, float y1, F paint) {
    const int a = std::max(0, Index(x0)), b = std::min(sw_, Index(x1) + 1);
    const int c = std::max(0, Index(y0)), d = std::min(sh_, Index(y1) + 1);
    for (int py = c; py < d; ++py)
      for (int px = a; px < b; ++px) {
        const float x = (static_cast<float>(px) + 0.5f) / k_, y = (static_cast<float>(py) + 0.5f) / k_;
        const Paint p = paint(x, y);
        if (p.a <= 0) continue;
        Sample& s = At(px, py);
        const float k = 1 - p.a;
        s = {p.c.r * p.a + s.r * k, p.c.g * p.a + s.g * k, p.c.b * p.a + s.b * k, p.a + s.a * k};
      }
  }

  // Cuts what lies inside the shape away again, to transparency.
  template <class Inside>
  void Erase(float x0, float y0, float x1, float y1, Inside inside) {
    const int a = std::max(0, Index(x0)), b = std::min(sw_, Index(x1) + 1);
    const int c = std::max(0, Index(y0)), d = std::min(sh_, Index(y1) + 1);
    for (int py = c; py < d; ++py)
      for (int px = a; px < b; ++px)
        if (inside((static_cast<float>(px) + 0.5f) / k_, (static_cast<float>(py) + 0.5f) / k_))
          At(px, py) = Sample{};
  }

  void Fill(Rgb c) { Rect(0, 0, 1e5f, 1e5f, c); }
  void Rect(float x, float y, float w, float h, Rgb c, float a = 1) {
    Put(x, y, x + w, y + h, [&](float px, float py) {
      return Paint{c, px >= x && px < x + w && py >= y && py < y + h ? a : 0.0f};
    });
  }
  // A rectangle shaded from `top` at y to `bottom` at y + h.
  void Gradient(float x, float y, float w, float h, Rgb top, Rgb bottom, float a = 1) {
    Put(x, y, x + w, y + h, [&](float px, float py) {
      const bool in = px >= x && px < x + w && py >= y && py < y + h;
      return Paint{Mix(top, bottom, std::clamp((py - y) / h, 0.0f, 1.0f)), in ? a : 0.0f};
    });
  }
  void Round(float x, float y, float w, float h, float r, Rgb c, float a = 1) {
    Put(x, y, x + w, y + h, [&](float px, float py) {
      return Paint{c, RoundRectDistance(px, py, x, y, w, h, r) <= 0 ? a : 0.0f};
    });
  }
  void RoundGradient(float x, float y, float w, float h, float r, Rgb top, Rgb bottom, float a = 1) {
    Put(x, y, x + w, y + h, [&](float px, float py) {
      return Paint{Mix(top, bottom, std::clamp((py - y) / h, 0.0f, 1.0f)),
                   RoundRectDistance(px, py, x, y, w, h, r) <= 0 ? a : 0.0f};
    });
  }
  void Polygon(const std::vector<Point>& pts, Rgb c, float a = 1) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Point& p : pts) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    Put(x0, y0, x1, y1, [&](float px, float py) { return Paint{c, InPolygon(pts, px, py) ? a : 0.0f}; });
  }
  void Circle(float cx, float cy, float r, Rgb c, float a = 1) {
    Put(cx - r, cy - r, cx + r, cy + r, [&](float px, float py) {
      return Paint{c, (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r ? a : 0.0f};
    });
  }
  // A stroke with round ends.
  void Line(Point p, Point q, float width, Rgb c, float a = 1) {
    const float h = width / 2;
    Put(std::min(p.x, q.x) - h, std::min(p.y, q.y) - h, std::max(p.x, q.x) + h, std::max(p.y, q.y) + h,
        [&](float px, float py) {
          return Paint{c, SegmentDistance(p, q, px, py) <= h ? a : 0.0f};
        });
  }
  // A soft light: its alpha falls off with the distance from the centre.
  void Glow(float cx, float cy, float r, Rgb c, float a) {
    Put(cx - r, cy - r, cx + r, cy + r, [&](float px, float py) {
      const float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) / r;
      return Paint{c, d < 1 ? a * (1 - d) * (1 - d) : 0.0f};
    });
  }

  bool Save(const std::string& path) const {
    const int ow = sw_ / ss_, oh = sh_ / ss_;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(ow) * static_cast<std::size_t>(oh) * 4);
    const float n = static_cast<float>(ss_ * ss_);
    for (int y = 0; y < oh; ++y)
      for (int x = 0; x < ow; ++x) {
        Sample sum{};
        for (int j = 0; j < ss_; ++j)
          for (int i = 0; i < ss_; ++i) {
            const Sample& p = px_[static_cast<std::size_t>(y * ss_ + j) * static_cast<std::size_t>(sw_) +
                                  static_cast<std::size_t>(x * ss_ + i)];
            sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
          }
        // Back from premultiplied to plain colour, as textures keep it.
        const float a = sum.a / n;
        const float un = sum.a > 0 ? 1.0f / sum.a : 0.0f;
        std::uint8_t* o =
            &out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(ow) + static_cast<std::size_t>(x)) *
                 4];
        o[0] = Byte(sum.r * un);
        o[1] = Byte(sum.g * un);
        o[2] = Byte(sum.b * un);
        o[3] = Byte(a);
      }
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(out.data(), ow, oh, 32, ow * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
  }

 private:
  struct Sample {
    float r = 0, g = 0, b = 0, a = 0;
  };
  static std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  }
  int Index(float v) const { return static_cast<int>(std::floor(v * k_)); }
  Sample& At(int x, int y) { return px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(sw_) + x]; }

  float k_;
  int ss_;
  int sw_ = 0, sh_ = 0;
  std::vector<Sample> px_;
};

// The palette of the board and the phone, and a few shades of it.
const Rgb Ink = Hex(0x182D2C), Deep = Hex(0x102422), Teal = Hex(0x285C55), Mint = Hex(0xBDE4CE),
          Gold = Hex(0xFFC24A), Paper = Hex(0xF5F3EB), Cream = Hex(0xF4FAF8), Coral = Hex(0xFFAB93),
          Muted = Hex(0x52665F), Rule = Hex(0x425651), Steel = Hex(0x9FB3AE), Night = Hex(0x0A1413),
          Red = Hex(0xA34533);

// ---- HandsetFrame: 342 × 692 units, the phone's own units ----

void HandsetFrame(Canvas& c) {
  constexpr float W = 342, H = 692;
  // The screen opening lies a little inside the display the phone draws, so
  // the bezel always overlaps the display's edge, upright and turned.
  constexpr float hx = 12.9f, hy = 9.6f, hr = 42;
  // Buttons on the sides, standing out of the body.
  c.Round(0, 150, 3, 44, 1.4f, Steel);
  c.Round(0, 204, 3, 44, 1.4f, Steel);
  c.Round(W - 3, 178, 3, 64, 1.4f, Steel);
  // The body: a bright metal rim round a dark bezel.
  c.RoundGradient(1.5f, 1.5f, W - 3, H - 3, 54, Hex(0x7E9793), Hex(0x4A5F5C));
  c.RoundGradient(3.2f, 3.2f, W - 6.4f, H - 6.4f, 52.5f, Hex(0x22393A), Hex(0x132423));
  c.Round(hx - 1.6f, hy - 1.6f, W - 2 * hx + 3.2f, H - 2 * hy + 3.2f, hr + 1.6f, Night);
  // The earpiece above the screen.
  c.Round(W / 2 - 24, 3.9f, 48, 2.4f, 1.2f, Night);
  c.Erase(hx, hy, W - hx, H - hy,
          [&](float x, float y) { return RoundRectDistance(x, y, hx, hy, W - 2 * hx, H - 2 * hy, hr) <= 0; });
  // Depth: the glass darkens a little towards the bezel.
  c.Put(hx, hy, W - hx, H - hy, [&](float x, float y) {
    const float d = -RoundRectDistance(x, y, hx, hy, W - 2 * hx, H - 2 * hy, hr);
    return Paint{Night, d >= 0 && d < 5 ? 0.34f * (1 - d / 5) * (1 - d / 5) : 0.0f};
  });
  // The front camera, between the clock and the status icons.
  c.Circle(W / 2, 22, 5.4f, Hex(0x1B2C2E));
  c.Circle(W / 2, 22, 4.2f, Hex(0x050B0B));
  c.Circle(W / 2 + 1.4f, 20.6f, 1.3f, Hex(0x4C7480), 0.85f);
}

// ---- BackstageWallpaper: 512 × 512 units, cropped to any display ----

// A stretch of truss: two chords and their zigzag.
void Truss(Canvas& c, float x0, float x1, float y, float h, Rgb colour) {
  c.Rect(x0, y, x1 - x0, 2.2f, colour);
  c.Rect(x0, y + h - 2.2f, x1 - x0, 2.2f, colour);
  for (float x = x0; x < x1; x += h) {
    c.Line({x, y + 1}, {x + h / 2, y + h - 1}, 1.3f, colour);
    c.Line({x + h / 2, y + h - 1}, {x + h, y + 1}, 1.3f, colour);
  }
}

// A speaker cabinet seen from the front, w × h at (x, y).
void Speaker(Canvas& c, float x, float y, float w, float h, Rgb body, Rgb rim, Rgb cone) {
  c.Round(x, y, w, h, w * 0.08f, body);
  const float cx = x + w / 2;
  c.Circle(cx, y + h * 0.22f, w * 0.14f, rim);
  c.Circle(cx, y + h * 0.22f, w * 0.08f, cone);
  c.Circle(cx, y + h * 0.64f, w * 0.38f, rim);
  c.Circle(cx, y + h * 0.64f, w * 0.31f, cone);
  c.Circle(cx, y + h * 0.64f, w * 0.1f, rim);
}

// A flight case from the front: body, lid rim, corners, handle.
void FlightCase(Canvas& c, float x, float y, float w, float h, Rgb body, Rgb metal) {
  c.Round(x, y, w, h, 1.5f, body);
  c.Rect(x, y + h * 0.28f, w, std::max(1.0f, h * 0.04f), Mix(body, Cream, 0.3f));
  const float k = std::min(w, h) * 0.17f;
  for (const Point p : {Point{x, y}, Point{x + w - k, y}, Point{x, y + h - k}, Point{x + w - k, y + h - k}})
    c.Round(p.x, p.y, k, k, k * 0.25f, metal);
  c.Round(x + w * 0.36f, y + h * 0.52f, w * 0.28f, std::max(1.5f, h * 0.07f), 1, Gold);
}

void BackstageWallpaper(Canvas& c) {
  c.Gradient(0, 0, 512, 512, Hex(0x0E201F), Hex(0x1F4A45));
  c.Glow(256, 300, 300, Hex(0x2F6B62), 0.7f);
  // The stage light beyond the back curtain, and the beams of the rig.
  c.Glow(256, 330, 220, Gold, 0.42f);
  const float spots[] = {96, 176, 256, 336, 416};
  for (int i = 0; i < 5; ++i) {
    const float x = spots[i], spread = 40 + 8.0f * static_cast<float>(i % 2);
    const float lean = (x - 256) * 0.35f;
    c.Polygon({{x - 5, 84}, {x + 5, 84}, {x + lean + spread, 372}, {x + lean - spread, 372}},
              i % 2 ? Mint : Hex(0xFFE2A0), 0.11f);
  }
  Truss(c, 0, 512, 62, 16, Hex(0x2D4A48));
  for (const float x : spots) {
    c.Line({x, 78}, {x, 84}, 2, Hex(0x2D4A48));
    c.Round(x - 9, 82, 18, 13, 3, Night);
    c.Circle(x, 93, 4.5f, Gold);
    c.Glow(x, 95, 16, Hex(0xFFE2A0), 0.5f);
  }
  // Haze drifting through the light.
  for (int i = 0; i < 7; ++i)
    c.Glow(60 + static_cast<float>(i) * 66, 210 + static_cast<float>((i * 37) % 60), 90, Mint, 0.06f);
  // The stage deck running towards the light, its planks towards one point.
  c.Gradient(0, 372, 512, 140, Hex(0x1A3533), Night);
  c.Rect(0, 372, 512, 2.5f, Hex(0x5B7C76));
  for (int i = -8; i <= 8; ++i)
    c.Line({256 + static_cast<float>(i) * 22, 374}, {256 + static_cast<float>(i) * 90, 512}, 1.1f,
           Hex(0x0C1A19), 0.7f);
  c.Glow(256, 378, 190, Gold, 0.16f);
  // Backstage: speaker stacks in silhouette at both wings, cases on the deck.
  for (const float x : {18.0f, 424.0f}) {
    Speaker(c, x, 178, 70, 96, Hex(0x0D1C1B), Hex(0x1C3331), Hex(0x091312));
    Speaker(c, x, 276, 70, 96, Hex(0x0D1C1B), Hex(0x1C3331), Hex(0x091312));
  }
  FlightCase(c, 150, 400, 64, 46, Hex(0x10211F), Hex(0x2A4542));
  FlightCase(c, 160, 372, 44, 28, Hex(0x142826), Hex(0x2A4542));
  FlightCase(c, 300, 414, 82, 40, Hex(0x10211F), Hex(0x2A4542));
  // A coil of cable on the deck.
  for (int k = 0; k < 4; ++k)
    c.Put(232, 440, 296, 480, [&](float x, float y) {
      const float dx = (x - 264) / 30, dy = (y - 462) / 12;
      const float d = std::sqrt(dx * dx + dy * dy);
      return Paint{Hex(0x0A1716),
                   std::abs(d - (0.72f + 0.08f * static_cast<float>(k))) < 0.025f ? 1.0f : 0.0f};
    });
  // A soft vignette keeps the home screen's texts readable.
  c.Put(0, 0, 512, 512, [](float x, float y) {
    const float dx = (x - 256) / 362, dy = (y - 256) / 362;
    return Paint{Night, std::min(0.55f, (dx * dx + dy * dy) * 0.9f)};
  });
}

// ---- InspectionGear: three 128-unit cells ----

void Tile(Canvas& c, float x0) {
  c.RoundGradient(x0 + 6, 8, 116, 116, 24, Hex(0x9FCDB9), Hex(0x6FAE98), 0.55f);  // shadow rim
  c.RoundGradient(x0 + 6, 5, 116, 116, 24, Hex(0xD8F0E4), Hex(0xA8DCC8));
  c.Round(x0 + 9, 7, 110, 50, 22, Cream, 0.22f);
}

void GearSpeaker(Canvas& c, float x0) {
  const float cx = x0 + 64;
  c.Round(cx - 28, 20, 60, 92, 7, Hex(0x0F1D1C), 0.25f);  // its shadow on the tile
  c.Round(cx - 31, 16, 62, 92, 7, Ink);
  c.Round(cx - 27, 20, 54, 84, 5, Hex(0x213B39));
  c.Circle(cx, 37, 9.5f, Rule);
  c.Circle(cx, 37, 6, Hex(0x0E1C1B));
  c.Circle(cx - 1.5f, 35.5f, 2, Mint, 0.8f);
  c.Circle(cx, 76, 23, Rule);
  c.Circle(cx, 76, 19, Hex(0x0E1C1B));
  c.Circle(cx, 76, 13, Hex(0x182D2C));
  c.Circle(cx, 76, 6.5f, Hex(0x4F6A66));
  c.Circle(cx - 2, 74, 2.2f, Mint, 0.7f);
  c.Round(cx - 9, 101, 18, 3, 1.5f, Gold);
  c.Rect(cx - 26, 108, 8, 4, Night);
  c.Rect(cx + 18, 108, 8, 4, Night);
}

void GearSpot(Canvas& c, float x0) {
  const float cx = x0 + 64, cy = 70;
  // The yoke holding the can, and the clamp on top.
  c.Line({cx - 38, cy + 4}, {cx - 38, 30}, 6, Teal);
  c.Line({cx + 38, cy + 4}, {cx + 38, 30}, 6, Teal);
  c.Line({cx - 38, 30}, {cx + 38, 30}, 6, Teal);
  c.Round(cx - 9, 14, 18, 16, 3, Ink);
  c.Rect(cx - 3, 10, 6, 6, Muted);
  c.Circle(cx - 38, cy, 5, Ink);
  c.Circle(cx + 38, cy, 5, Ink);
  // The can, its lens face full of LEDs.
  c.Circle(cx + 2, cy + 3, 31, Hex(0x0F1D1C), 0.25f);
  c.Circle(cx, cy, 31, Ink);
  c.Circle(cx, cy, 26, Rule);
  c.Circle(cx, cy, 23, Hex(0x0E1C1B));
  c.Glow(cx, cy, 30, Gold, 0.35f);
  for (int ring = 0; ring < 2; ++ring) {
    const int n = ring == 0 ? 1 : 6;
    for (int i = 0; i < n; ++i) {
      const float a = static_cast<float>(i) / static_cast<float>(n) * 6.2831853f + 0.5236f;
      const float x = cx + (ring ? 12.5f * std::cos(a) : 0), y = cy + (ring ? 12.5f * std::sin(a) : 0);
      c.Circle(x, y, 5, Hex(0x3A2E12));
      c.Circle(x, y, 3.6f, Gold);
      c.Circle(x - 1, y - 1, 1.3f, Hex(0xFFF4D6));
    }
  }
}

void GearDeck(Canvas& c, float x0) {
  // A stage deck seen from above and in front, standing on four legs.
  const Point back{x0 + 70, 28}, right{x0 + 114, 48}, front{x0 + 58, 76}, left{x0 + 14, 54};
  constexpr float t = 8, leg = 30;
  const float feet = t - 2 + leg;  // its shadow on the tile, where the legs stand
  c.Polygon({{back.x + 3, back.y + feet},
             {right.x + 3, right.y + feet},
             {front.x + 3, front.y + feet},
             {left.x + 3, left.y + feet}},
            Hex(0x0F1D1C), 0.16f);
  for (const Point p : {left, front, right}) c.Rect(p.x - 2.5f, p.y + t - 2, 5, leg, Muted);
  c.Rect(back.x - 2.5f, back.y + t - 2, 5, leg - 8, Rule);
  c.Polygon({left, front, {front.x, front.y + t}, {left.x, left.y + t}}, Hex(0x7F948F));
  c.Polygon({front, right, {right.x, right.y + t}, {front.x, front.y + t}}, Hex(0x5E736E));
  c.Polygon({back, right, front, left}, Hex(0x2E4341));
  // The anti-slip top, its aluminium edge and the gold corner locks.
  for (int i = 1; i < 6; ++i) {
    const float f = static_cast<float>(i) / 6;
    c.Line({left.x + (back.x - left.x) * f, left.y + (back.y - left.y) * f},
           {front.x + (right.x - front.x) * f, front.y + (right.y - front.y) * f}, 0.8f, Hex(0x385250));
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const Point pts[4] = {back, right, front, left};
    c.Line(pts[i], pts[(i + 1) % 4], 1.6f, Steel);
  }
  c.Round(front.x - 5, front.y - 1, 10, 8, 1.5f, Gold);
  c.Round(left.x - 2, left.y - 1, 8, 7, 1.5f, Gold);
  c.Round(right.x - 6, right.y - 1, 8, 7, 1.5f, Gold);
}

void InspectionGear(Canvas& c) {
  for (int k = 0; k < 3; ++k) Tile(c, 128.0f * static_cast<float>(k));
  GearSpeaker(c, 0);
  GearSpot(c, 128);
  GearDeck(c, 256);
}

// ---- TitleWorkshop: 600 × 400 units ----

void TitleWorkshop(Canvas& c) {
  // The back wall: teal corrugated sheet under a dark roof beam.
  c.Gradient(0, 0, 600, 292, Hex(0x2C625A), Hex(0x1F4A44));
  for (int i = 0; i < 75; ++i) c.Rect(static_cast<float>(i) * 8 + 2, 0, 2, 292, Hex(0x234F49), 0.9f);
  // The open roll door: the quay, the river and the far bank outside.
  constexpr float dx = 262, dy = 74, dw = 270, dh = 218;
  c.Gradient(dx, dy, dw, 120, Hex(0xCFE4DA), Hex(0xF6E8CF));
  c.Glow(dx + 190, dy + 96, 80, Hex(0xFFE3A8), 0.5f);
  const float towers[][3] = {{0, 18, 46},   {20, 14, 30},  {38, 20, 58},
                             {196, 16, 38}, {214, 22, 66}, {240, 18, 40}};
  for (const auto& t : towers) c.Rect(dx + t[0], dy + 120 - t[2], t[1], t[2], Hex(0xB3CBC1));
  c.Rect(dx + 60, dy + 98, 130, 3, Hex(0xA6BFB5));  // the bridge and its pylon
  c.Polygon({{dx + 112, dy + 100}, {dx + 120, dy + 44}, {dx + 123, dy + 44}, {dx + 118, dy + 100}},
            Hex(0x9DB7AC));
  for (int i = 0; i < 5; ++i) {
    const float f = static_cast<float>(i);
    c.Line({dx + 121, dy + 47 + f * 4}, {dx + 66 + f * 9, dy + 99}, 0.5f, Hex(0x9DB7AC));
    c.Line({dx + 121, dy + 47 + f * 4}, {dx + 184 - f * 9, dy + 99}, 0.5f, Hex(0x9DB7AC));
  }
  c.Gradient(dx, dy + 120, dw, 30, Hex(0x6E9C93), Hex(0x3F6F68));
  for (int i = 0; i < 8; ++i)
    c.Rect(dx + static_cast<float>((i * 71) % 230), dy + 124 + static_cast<float>(i % 4) * 6, 22, 1, Mint,
           0.5f);
  c.Gradient(dx, dy + 150, dw, dh - 150, Hex(0xD9D3C4), Hex(0xC4BCAA));
  c.Rect(dx, dy + 148, dw, 3, Hex(0x8F8A7D));
  for (int i = 0; i < 6; ++i) c.Rect(dx + 14 + static_cast<float>(i) * 46, dy + 144, 6, 5, Ink);  // bollards
  c.Gradient(dx, dy - 16, dw, 18, Hex(0x3A6B64), Hex(0x2B5751));  // the rolled-up door
  for (int i = 0; i < 4; ++i) c.Rect(dx, dy - 14 + static_cast<float>(i) * 4, dw, 1, Ink, 0.6f);
  c.Rect(dx - 6, dy - 16, 6, dh + 16, Ink);
  c.Rect(dx + dw, dy - 16, 6, dh + 16, Ink);
  // The sign over the door: a gold board with a flight case on it.
  c.Round(dx + 80, 16, 110, 32, 3, Gold);
  FlightCase(c, dx + 118, 22, 34, 20, Deep, Hex(0x8FA39E));
  c.Rect(dx + 90, 28, 22, 3, Deep);
  c.Rect(dx + 90, 35, 16, 3, Deep);
  c.Rect(dx + 158, 28, 22, 3, Deep);
  c.Rect(dx + 164, 35, 16, 3, Deep);

  // The concrete floor, daylight falling in through the door.
  c.Gradient(0, 292, 600, 108, Hex(0xB9B2A2), Hex(0x8E887A));
  c.Rect(0, 290, 600, 3, Hex(0x18302E));
  for (int i = -6; i <= 6; ++i)
    c.Line({dx + dw / 2 + static_cast<float>(i) * 40, 293}, {dx + dw / 2 + static_cast<float>(i) * 110, 400},
           0.8f, Hex(0x7D776A), 0.6f);
  c.Polygon({{dx, 292}, {dx + dw, 292}, {dx + dw + 60, 400}, {dx - 80, 400}}, Hex(0xFFF1D0), 0.22f);

  // The racking on the left, full of cases and a speaker.
  for (const float x : {14.0f, 226.0f}) c.Rect(x, 58, 6, 234, Hex(0xE08A3A));
  for (int s = 0; s < 3; ++s) {
    const float y = 120 + static_cast<float>(s) * 76;
    c.Rect(14, y, 218, 5, Hex(0xE08A3A));
    c.Rect(14, y + 5, 218, 2, Hex(0x7A4A22), 0.6f);
  }
  const Rgb bodies[] = {Ink, Hex(0x2E4341), Hex(0x38504C), Deep};
  for (int s = 0; s < 3; ++s) {
    const float floorY = 120 + static_cast<float>(s) * 76;
    float x = 24;
    for (int i = 0; i < 4; ++i) {
      const float w = 38 + static_cast<float>((s * 3 + i * 5) % 3) * 6,
                  h = 36 + static_cast<float>((s + i) % 3) * 10;
      if (s == 1 && i == 2) {
        Speaker(c, x, floorY - 58, 40, 58, Ink, Rule, Hex(0x0E1C1B));
        x += 46;
        continue;
      }
      FlightCase(c, x, floorY - h, w, h, bodies[(s + i) % 4], Hex(0x8FA39E));
      x += w + 6;
    }
  }
  // Two LED spots hanging from the top beam, aimed at the bench.
  for (const float x : {92.0f, 180.0f}) {
    c.Rect(x - 1, 44, 2, 14, Night);
    c.Round(x - 10, 56, 20, 15, 4, Ink);
    c.Circle(x, 69, 6, Gold);
  }
  c.Rect(14, 40, 218, 5, Night);

  // The workbench in front: a speaker on its back, open for repair.
  c.Polygon({{92, 300}, {358, 300}, {376, 326}, {74, 326}}, Hex(0xB88A52));
  c.Rect(74, 326, 302, 9, Hex(0x8E6538));
  for (const float x : {86.0f, 356.0f}) c.Rect(x, 335, 10, 58, Hex(0x3C2E22));
  c.Rect(96, 360, 262, 6, Hex(0x3C2E22));
  Speaker(c, 150, 226, 50, 78, Ink, Rule, Hex(0x0E1C1B));
  c.Put(204, 296, 262, 314, [](float x, float y) {  // its woofer, taken out, lying beside it
    const float ex = (x - 233) / 26, ey = (y - 305) / 8;
    const float d = ex * ex + ey * ey;
    return Paint{d < 0.4f ? Hex(0x0E1C1B) : d < 0.05f ? Hex(0x4F6A66) : Rule, d < 1 ? 1.0f : 0.0f};
  });
  c.Circle(233, 305, 2.5f, Hex(0x4F6A66));
  // A spot on the bench, a soldering iron in its stand, a cable reel.
  c.Round(268, 282, 30, 22, 5, Ink);
  c.Circle(296, 293, 10, Rule);
  c.Circle(296, 293, 7, Gold);
  c.Glow(296, 293, 26, Hex(0xFFE2A0), 0.35f);
  c.Line({318, 300}, {346, 276}, 3, Hex(0xDCD6C8));
  c.Line({340, 281}, {352, 271}, 2, Steel);
  c.Round(312, 296, 24, 6, 2, Deep);
  c.Circle(110, 300, 17, Red);
  c.Circle(110, 300, 12, Hex(0x6E2C20));
  c.Circle(110, 300, 5, Hex(0xD8D2C4));

  // On the right: podium decks stacked on a dolly, and a case on wheels.
  for (int i = 0; i < 4; ++i) {
    const float y = 262 + static_cast<float>(i) * 18;
    c.Rect(442, y, 122, 14, Hex(0x2E4341));
    c.Rect(442, y, 122, 2, Steel);
    c.Rect(442, y + 12, 122, 2, Hex(0x1A2A29));
    c.Round(444, y + 3, 8, 8, 1.5f, Gold);
    c.Round(554, y + 3, 8, 8, 1.5f, Gold);
  }
  c.Rect(436, 334, 134, 8, Muted);
  for (const float x : {448.0f, 558.0f}) c.Circle(x, 346, 6, Night);
  FlightCase(c, 470, 196, 70, 64, Hex(0x38504C), Hex(0x8FA39E));

  // Lamps over the workshop, warm light on the wall and floor.
  for (const float x : {150.0f, 568.0f}) {
    c.Rect(x - 1, 0, 2, 22, Night);
    c.Polygon({{x - 16, 32}, {x - 6, 20}, {x + 6, 20}, {x + 16, 32}}, Ink);
    c.Glow(x, 40, 120, Hex(0xFFD58A), 0.22f);
    c.Rect(x - 8, 31, 16, 3, Hex(0xFFF1C2));
  }
  // Shadows under the bench and the dolly.
  c.Rect(80, 392, 292, 5, Night, 0.22f);
  c.Rect(436, 350, 136, 5, Night, 0.22f);
}

// ---- sounds -----------------------------------------------------------------

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265f;

class Noise {
 public:
  float Next() {  // −1 .. 1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ % 20001) / 10000.0f - 1.0f;
  }

 private:
  std::uint32_t state_ = 0x5eed1234u;
};

using Samples = std::vector<float>;

Samples Silence(float seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0f); }

float Seconds(std::size_t i) { return static_cast<float>(i) / kRate; }

// Adds a struck resonance: a decaying sine at `hz` from `at` seconds.
void Ring(Samples& s, float at, float hz, float amplitude, float decay) {
  for (std::size_t i = static_cast<std::size_t>(at * kRate); i < s.size(); ++i) {
    const float t = Seconds(i) - at;
    const float env = std::exp(-t / decay);
    if (env < 1e-4f) break;
    s[i] += amplitude * env * std::sin(2 * kPi * hz * t);
  }
}

// Adds a short burst of noise, brightened by taking differences of the noise.
void Burst(Samples& s, Noise& noise, float at, float length, float amplitude, bool bright) {
  float previous = 0;
  for (std::size_t i = static_cast<std::size_t>(at * kRate); i < s.size(); ++i) {
    const float t = Seconds(i) - at;
    if (t > length) break;
    const float n = noise.Next();
    const float v = bright ? (n - previous) * 0.5f : n;
    previous = n;
    s[i] += amplitude * v * std::exp(-t / (length * 0.3f));
  }
}

// A steady test tone whose volume rises, as the counter turns it up:
// `crackle` is how badly a torn cone crackles and buzzes once it gets loud.
void TestTone(Samples& s, Noise& noise, float at, float length, float hz, float crackle) {
  float phase = 0;
  for (std::size_t i = static_cast<std::size_t>(at * kRate); i < s.size(); ++i) {
    const float t = Seconds(i) - at;
    if (t > length) break;
    const float level = 0.18f + 0.62f * (t / length);
    const float fade = std::min({1.0f, t / 0.02f, (length - t) / 0.08f});
    phase += 2 * kPi * hz / kRate;
    float v = std::sin(phase) + 0.06f * std::sin(2 * phase);
    if (crackle > 0) {
      // The torn cone flaps: a rattle at twice the tone, clipped, with clicks.
      const float drive = level * crackle;
      v = std::clamp(v * (1 + 3 * drive), -0.75f, 0.9f) + 0.35f * drive * std::abs(std::sin(phase));
      if (noise.Next() > 1 - 0.005f * drive) Burst(s, noise, Seconds(i), 0.004f, 0.5f * drive, true);
    }
    s[i] += v * level * fade * 0.6f;
  }
}

void Normalise(Samples& s, float peak) {
  float most = 0;
  for (float v : s) most = std::max(most, std::abs(v));
  if (most > 0)
    for (float& v : s) v *= peak / most;
}

Samples SpeakerTest(bool broken) {
  Noise noise;
  Samples s = Silence(1.25f);
  TestTone(s, noise, 0.0f, 0.56f, 82.4f, broken ? 1.0f : 0.0f);  // the woofer, on a low E
  TestTone(s, noise, 0.64f, 0.56f, 880.0f, 0.0f);                // the tweeter
  // One gain for both, so the good tweeter sounds the same in each; only
  // the crackle's peaks are cut.
  for (float& v : s) v = std::clamp(v * 1.5f, -0.95f, 0.95f);
  return s;
}

Samples LatchTest(bool broken) {
  Noise noise;
  Samples s = Silence(broken ? 1.25f : 0.8f);
  // The lock slides along its rail...
  for (std::size_t i = 0; i < static_cast<std::size_t>(0.22f * kRate); ++i) {
    const float t = Seconds(i);
    s[i] += 0.06f * noise.Next() * std::sin(kPi * t / 0.22f);
  }
  if (!broken) {
    // ...and snaps home: a crisp click, then the deck settles with a thunk.
    Burst(s, noise, 0.24f, 0.006f, 0.9f, true);
    Ring(s, 0.24f, 3150, 0.35f, 0.012f);
    Ring(s, 0.245f, 1870, 0.2f, 0.02f);
    Ring(s, 0.30f, 118, 0.75f, 0.05f);
    Burst(s, noise, 0.30f, 0.03f, 0.25f, false);
  } else {
    // ...but the bent lock only half engages: a dull click, a tinny ring,
    // and the deck wobbles on it, knocking less each time.
    Burst(s, noise, 0.24f, 0.008f, 0.5f, false);
    Ring(s, 0.24f, 1460, 0.22f, 0.03f);
    Ring(s, 0.25f, 2330, 0.12f, 0.18f);
    Ring(s, 0.25f, 3610, 0.08f, 0.14f);
    const float knocks[][2] = {{0.40f, 0.8f}, {0.52f, 0.62f}, {0.61f, 0.5f}, {0.72f, 0.4f},
                               {0.79f, 0.3f}, {0.88f, 0.22f}, {0.94f, 0.15f}};
    for (const auto& k : knocks) {
      Burst(s, noise, k[0], 0.01f, 0.35f * k[1], true);
      Ring(s, k[0], 410, 0.5f * k[1], 0.03f);
      Ring(s, k[0] + 0.002f, 1290, 0.2f * k[1], 0.015f);
    }
  }
  Normalise(s, 0.8f);
  return s;
}

// 16-bit mono PCM.
bool SaveWav(const std::string& path, const Samples& s) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 255));
  };
  auto u16 = [&](std::uint16_t v) {
    out.put(static_cast<char>(v & 255));
    out.put(static_cast<char>(v >> 8));
  };
  const auto bytes = static_cast<std::uint32_t>(s.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (float v : s)
    u16(static_cast<std::uint16_t>(
        static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = true;
  {
    Canvas frame(342, 692, 2, 3);  // the phone's units, twice over
    HandsetFrame(frame);
    ok = frame.Save(dir + "/HandsetFrame.png") && ok;
  }
  {
    Canvas wallpaper(512, 512, 2, 3);
    BackstageWallpaper(wallpaper);
    ok = wallpaper.Save(dir + "/BackstageWallpaper.png") && ok;
  }
  {
    Canvas gear(384, 128, 2, 3);
    InspectionGear(gear);
    ok = gear.Save(dir + "/InspectionGear.png") && ok;
  }
  {
    Canvas title(600, 400, 2, 3);
    TitleWorkshop(title);
    ok = title.Save(dir + "/TitleWorkshop.png") && ok;
  }
  if (!ok) {
    std::fprintf(stderr, "could not write the pictures: %s\n", SDL_GetError());
    return 1;
  }
  for (const bool broken : {false, true}) {
    const std::string result = broken ? "Defect" : "Goed";
    if (!SaveWav(dir + "/TestSpeaker" + result + ".wav", SpeakerTest(broken)) ||
        !SaveWav(dir + "/TestSluiting" + result + ".wav", LatchTest(broken))) {
      std::fprintf(stderr, "could not write the sounds into %s\n", dir.c_str());
      return 1;
    }
  }
  return 0;
}
