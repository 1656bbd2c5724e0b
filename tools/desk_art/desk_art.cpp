// Draws the two pictures of the desk board from flat shapes in the board's
// palette: "Depot" (the rental warehouse on the Maashaven quay) and
// "Festival" (the closing show on the quay at dusk). Shapes are drawn at
// three times the output size and averaged down, which smooths the edges.
//
//   usage: lomberhal_desk_art <assets folder>
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "art_colour.h"

namespace {

using lomberhal::art::Hex;
using lomberhal::art::Mix;
using lomberhal::art::Point;
using lomberhal::art::Rgb;

// A picture in design units (the board's canvas units); each unit is `ss`
// samples wide, so shapes can be placed with fractional precision.
class Canvas {
 public:
  Canvas(int w, int h, int scale, int ss) : k_(static_cast<float>(scale * ss)), ss_(ss) {
    sw_ = w * scale * ss;
    sh_ = h * scale * ss;
    px_.assign(static_cast<std::size_t>(sw_) * static_cast<std::size_t>(sh_), Rgb{0, 0, 0});
  }

  void Blend(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= sw_ || y >= sh_) return;
    Rgb& p = px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(sw_) + static_cast<std::size_t>(x)];
    p = Mix(p, c, a);
  }

  // Vertical gradient over a band of design rows.
  void Gradient(float y0, float y1, Rgb top, Rgb bottom) {
    const int a = Row(y0), b = Row(y1);
    for (int y = a; y < b; ++y) {
      const float t = b > a + 1 ? static_cast<float>(y - a) / static_cast<float>(b - a - 1) : 0.0f;
      for (int x = 0; x < sw_; ++x) Blend(x, y, Mix(top, bottom, t), 1.0f);
    }
  }

  void Rect(float x, float y, float w, float h, Rgb c, float a = 1.0f) {
    for (int py = Row(y); py < Row(y + h); ++py)
      for (int px = Row(x); px < Row(x + w); ++px) Blend(px, py, c, a);
  }

  // Even-odd scanline fill of a polygon.
  void Polygon(const std::vector<Point>& pts, Rgb c, float a = 1.0f) {
    float top = 1e9f, bottom = -1e9f;
    for (const Point& p : pts) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    std::vector<float> xs;
    for (int py = std::max(0, Row(top)); py < std::min(sh_, Row(bottom) + 1); ++py) {
      const float y = (static_cast<float>(py) + 0.5f) / k_;
      xs.clear();
      for (std::size_t i = 0; i < pts.size(); ++i) {
        const Point& p = pts[i];
        const Point& q = pts[(i + 1) % pts.size()];
        if ((p.y <= y && q.y > y) || (q.y <= y && p.y > y))
          xs.push_back(p.x + (y - p.y) / (q.y - p.y) * (q.x - p.x));
      }
      std::sort(xs.begin(), xs.end());
      for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
        for (int px = Row(xs[i]); px < Row(xs[i + 1]); ++px) Blend(px, py, c, a);
    }
  }

  void Circle(float cx, float cy, float r, Rgb c, float a = 1.0f) {
    for (int py = Row(cy - r); py <= Row(cy + r); ++py)
      for (int px = Row(cx - r); px <= Row(cx + r); ++px) {
        const float dx = (static_cast<float>(px) + 0.5f) / k_ - cx,
                    dy = (static_cast<float>(py) + 0.5f) / k_ - cy;
        if (dx * dx + dy * dy <= r * r) Blend(px, py, c, a);
      }
  }

  // A straight stroke of the given width.
  void Line(Point a, Point b, float width, Rgb c, float alpha = 1.0f) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    Polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, c,
            alpha);
  }

  // A soft glow: alpha falls off with the distance from the centre.
  void Glow(float cx, float cy, float r, Rgb c, float a) {
    for (int py = Row(cy - r); py <= Row(cy + r); ++py)
      for (int px = Row(cx - r); px <= Row(cx + r); ++px) {
        const float dx = (static_cast<float>(px) + 0.5f) / k_ - cx,
                    dy = (static_cast<float>(py) + 0.5f) / k_ - cy;
        const float d = std::sqrt(dx * dx + dy * dy) / r;
        if (d < 1) Blend(px, py, c, a * (1 - d) * (1 - d));
      }
  }

  bool Save(const std::string& path) const {
    const int ow = sw_ / ss_, oh = sh_ / ss_;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(ow) * static_cast<std::size_t>(oh) * 4);
    for (int y = 0; y < oh; ++y)
      for (int x = 0; x < ow; ++x) {
        Rgb sum{0, 0, 0};
        for (int j = 0; j < ss_; ++j)
          for (int i = 0; i < ss_; ++i) {
            const Rgb& p = px_[static_cast<std::size_t>(y * ss_ + j) * static_cast<std::size_t>(sw_) +
                               static_cast<std::size_t>(x * ss_ + i)];
            sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b};
          }
        const float n = static_cast<float>(ss_ * ss_);
        std::uint8_t* o =
            &out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(ow) + static_cast<std::size_t>(x)) *
                 4];
        o[0] = static_cast<std::uint8_t>(std::lround(std::clamp(sum.r / n, 0.0f, 1.0f) * 255));
        o[1] = static_cast<std::uint8_t>(std::lround(std::clamp(sum.g / n, 0.0f, 1.0f) * 255));
        o[2] = static_cast<std::uint8_t>(std::lround(std::clamp(sum.b / n, 0.0f, 1.0f) * 255));
        o[3] = 255;
      }
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(out.data(), ow, oh, 32, ow * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
  }

 private:
  int Row(float v) const { return static_cast<int>(std::floor(v * k_)); }
  float k_;
  int ss_;
  int sw_ = 0, sh_ = 0;
  std::vector<Rgb> px_;
};

// The board's palette and a few shades of it.
const Rgb Ink = Hex(0x182D2C), Deep = Hex(0x102422), Teal = Hex(0x285C55), Mint = Hex(0xBDE4CE),
          Gold = Hex(0xFFC24A), Paper = Hex(0xF5F3EB), White = Hex(0xFFFEF9), Muted = Hex(0x52665F),
          Red = Hex(0xA34533), Soft = Hex(0xE6EADF), Rule = Hex(0x425651);

// A flight case seen from the front: body, lid rim, corners and a handle.
void FlightCase(Canvas& c, float x, float y, float w, float h, Rgb body) {
  c.Rect(x, y, w, h, body);
  c.Rect(x, y + h * 0.28f, w, 1.4f, Mix(body, White, 0.35f));
  const float k = std::min(w, h) * 0.16f;
  for (const Point p : {Point{x, y}, Point{x + w - k, y}, Point{x, y + h - k}, Point{x + w - k, y + h - k}})
    c.Rect(p.x, p.y, k, k, Mix(Soft, Muted, 0.3f));
  c.Rect(x + w * 0.38f, y + h * 0.5f, w * 0.24f, 2.0f, Gold);
}

void Van(Canvas& c, float x, float y) {
  // A delivery van facing left, 150 × 70 units, wheels on y + 70.
  c.Polygon({{x + 4, y + 60},
             {x + 4, y + 32},
             {x + 16, y + 12},
             {x + 44, y + 8},
             {x + 148, y + 8},
             {x + 150, y + 60}},
            White);
  c.Polygon({{x + 12, y + 32}, {x + 20, y + 16}, {x + 42, y + 14}, {x + 42, y + 32}}, Rule);
  c.Rect(x + 4, y + 40, 146, 7, Gold);
  c.Rect(x + 60, y + 16, 1.2f, 44, Soft);
  c.Rect(x + 2, y + 56, 150, 6, Ink);
  for (const float wx : {x + 30, x + 122}) {
    c.Circle(wx, y + 62, 10, Deep);
    c.Circle(wx, y + 62, 4.5f, Soft);
  }
  c.Rect(x + 4, y + 44, 5, 4, Hex(0xFFE9B0));
}

void Depot(Canvas& c) {
  // Sky, the far bank with its towers and bridge, the harbour water.
  c.Gradient(0, 236, Hex(0xCFE4DA), Hex(0xF6E8CF));
  c.Glow(600, 200, 150, Hex(0xFFE3A8), 0.45f);
  const float towers[][3] = {{10, 40, 88},  {52, 28, 64},  {82, 34, 120},  {118, 24, 72}, {146, 30, 96},
                             {182, 22, 58}, {630, 26, 84}, {660, 40, 132}, {704, 30, 70}, {736, 16, 104}};
  for (const auto& t : towers) c.Rect(t[0], 236 - t[2], t[1], t[2], Hex(0xB3CBC1));
  // A cable-stayed bridge in the distance.
  c.Rect(190, 196, 260, 6, Hex(0xA6BFB5));
  c.Polygon({{300, 198}, {316, 92}, {322, 92}, {312, 198}}, Hex(0x9DB7AC));
  for (int i = 0; i < 7; ++i) {
    c.Line({318, 96 + static_cast<float>(i) * 6}, {200 + static_cast<float>(i) * 16, 198}, 0.8f,
           Hex(0x9DB7AC));
    c.Line({318, 96 + static_cast<float>(i) * 6}, {440 - static_cast<float>(i) * 14, 198}, 0.8f,
           Hex(0x9DB7AC));
  }
  c.Gradient(236, 286, Hex(0x6E9C93), Hex(0x3F6F68));
  for (int i = 0; i < 14; ++i) {
    const float y = 242 + static_cast<float>(i % 7) * 6.5f;
    const float x = static_cast<float>((i * 137) % 700);
    c.Rect(x, y, 36 + static_cast<float>(i % 3) * 14, 1.5f, Mint, 0.45f);
  }
  // A harbour crane on the far left bank.
  c.Rect(120, 120, 8, 118, Red);
  c.Polygon({{92, 122}, {232, 110}, {232, 116}, {92, 128}}, Red);
  c.Line({124, 122}, {200, 112}, 1.0f, Deep);
  c.Rect(198, 114, 1, 50, Deep);
  c.Rect(193, 164, 11, 6, Deep);

  // The quay with its paving.
  c.Gradient(286, 424, Hex(0xD9D3C4), Hex(0xC4BCAA));
  c.Rect(0, 284, 752, 6, Hex(0x8F8A7D));
  for (int i = 0; i < 12; ++i) c.Rect(20 + static_cast<float>(i) * 64, 279, 10, 8, Ink);  // bollards
  for (int row = 0; row < 5; ++row) c.Rect(0, 318 + static_cast<float>(row) * 24, 752, 1, Hex(0xB6AE9C));

  // The warehouse: teal corrugated walls, a dark roof, the open roll door.
  c.Polygon({{236, 110}, {472, 58}, {712, 110}}, Ink);
  c.Rect(246, 110, 456, 220, Teal);
  for (int i = 0; i < 57; ++i) c.Rect(248 + static_cast<float>(i) * 8, 112, 2, 216, Hex(0x234F49));
  c.Rect(246, 326, 456, 6, Deep);
  c.Rect(334, 124, 268, 30, Gold);  // the sign board, a flight case on it
  FlightCase(c, 452, 129, 44, 20, Deep);
  c.Rect(346, 134, 90, 4, Deep);
  c.Rect(346, 142, 70, 4, Deep);
  c.Rect(508, 134, 82, 4, Deep);
  c.Rect(528, 142, 62, 4, Deep);
  c.Rect(340, 166, 256, 160, Deep);
  c.Rect(340, 166, 256, 14, Hex(0x35605A));  // the rolled-up door
  for (int i = 0; i < 3; ++i) c.Rect(340, 168 + static_cast<float>(i) * 4, 256, 1, Ink);
  c.Glow(468, 190, 140, Hex(0xFFD58A), 0.25f);
  // Shelves with cases inside.
  for (int s = 0; s < 3; ++s) {
    const float sy = 214 + static_cast<float>(s) * 36;
    c.Rect(352, sy + 30, 232, 3, Muted);
    for (int i = 0; i < 6; ++i) {
      if ((s * 5 + i) % 4 == 3) continue;
      const Rgb body = (s + i) % 3 == 0 ? Hex(0x2E4341) : (s + i) % 3 == 1 ? Ink : Hex(0x38504C);
      FlightCase(c, 358 + static_cast<float>(i) * 38, sy + 6, 32, 24, body);
    }
  }
  c.Rect(352, 200, 3, 126, Muted);
  c.Rect(581, 200, 3, 126, Muted);
  // Windows along the side wall.
  for (int i = 0; i < 3; ++i) {
    c.Rect(262 + static_cast<float>(i) * 24, 182, 16, 26, Hex(0xF8E2B0));
    c.Rect(618 + static_cast<float>(i) * 26, 182, 16, 26, Hex(0xF8E2B0));
  }

  // On the quay: a pallet of cases, a speaker on a cart and the van.
  c.Rect(260, 352, 96, 8, Hex(0x9A7B4F));
  FlightCase(c, 264, 318, 42, 34, Ink);
  FlightCase(c, 310, 326, 42, 26, Hex(0x2E4341));
  FlightCase(c, 286, 296, 40, 22, Teal);
  c.Rect(402, 314, 30, 44, Ink);
  c.Circle(417, 326, 7, Rule);
  c.Circle(417, 326, 3, Mint);
  c.Circle(417, 346, 9, Rule);
  c.Circle(417, 346, 4, Mint);
  c.Rect(396, 358, 42, 4, Muted);
  c.Circle(402, 364, 3, Deep);
  c.Circle(432, 364, 3, Deep);
  Van(c, 582, 300);
  // Shadows on the paving.
  c.Rect(584, 372, 150, 5, Deep, 0.18f);
  c.Rect(258, 360, 100, 4, Deep, 0.18f);
}

void Festival(Canvas& c) {
  // Dusk over the river, the skyline against it.
  c.Gradient(0, 170, Hex(0x1C3A45), Hex(0xF0A45C));
  c.Glow(376, 170, 260, Hex(0xFFC24A), 0.55f);
  const float skyline[][3] = {{0, 44, 52},   {40, 30, 76},   {74, 26, 40},  {104, 40, 96}, {150, 22, 60},
                              {560, 30, 70}, {596, 24, 110}, {626, 40, 58}, {672, 28, 88}, {706, 46, 66}};
  for (const auto& t : skyline) c.Rect(t[0], 170 - t[2], t[1], t[2], Hex(0x2B3F45));
  c.Gradient(170, 196, Hex(0x3A5A5C), Hex(0x22413F));
  for (int i = 0; i < 10; ++i)
    c.Rect(250 + static_cast<float>((i * 53) % 250), 174 + static_cast<float>(i % 5) * 4.5f, 24, 1.3f, Gold,
           0.5f);
  c.Rect(0, 194, 752, 74, Deep);

  // The stage: deck, truss, banner, speaker stacks and the light beams.
  c.Rect(226, 150, 300, 40, Ink);
  c.Rect(226, 150, 300, 4, Teal);
  for (const float x : {236.0f, 506.0f}) {
    c.Rect(x, 40, 10, 112, Rule);
    for (int i = 0; i < 11; ++i)
      c.Line({x, 44 + static_cast<float>(i) * 10}, {x + 10, 50 + static_cast<float>(i) * 10}, 1.2f, Muted);
  }
  c.Rect(236, 36, 280, 10, Rule);
  for (int i = 0; i < 27; ++i)
    c.Line({240 + static_cast<float>(i) * 10, 36}, {246 + static_cast<float>(i) * 10, 46}, 1.2f, Muted);
  c.Rect(300, 50, 152, 22, Gold);
  FlightCase(c, 362, 54, 28, 14, Deep);
  c.Rect(310, 58, 44, 4, Deep);
  c.Rect(398, 58, 44, 4, Deep);
  const float spots[] = {262, 314, 438, 490};
  for (int i = 0; i < 4; ++i) {
    const float x = spots[i];
    const float tx = 300 + static_cast<float>(i) * 50;
    c.Polygon({{x - 4, 48}, {x + 4, 48}, {tx + 30, 150}, {tx - 30, 150}}, Hex(0xFFE7A6), 0.22f);
    c.Rect(x - 6, 46, 12, 8, Deep);
    c.Circle(x, 52, 3, Gold);
  }
  for (const float x : {206.0f, 526.0f}) {
    for (int k = 0; k < 2; ++k) {
      const float y = 98 + static_cast<float>(k) * 46;
      c.Rect(x, y, 20, 44, Deep);
      c.Circle(x + 10, y + 12, 5, Rule);
      c.Circle(x + 10, y + 31, 7, Rule);
      c.Circle(x + 10, y + 31, 3, Mint);
    }
  }
  // The band: a singer at the microphone and a guitarist.
  c.Circle(364, 112, 6, Deep);
  c.Rect(358, 118, 12, 32, Deep);
  c.Rect(374, 112, 1.5f, 38, Rule);
  c.Circle(410, 114, 6, Deep);
  c.Rect(404, 120, 12, 30, Deep);
  c.Line({398, 138}, {424, 124}, 3, Red);
  c.Glow(376, 130, 70, Gold, 0.2f);

  // The crowd on the quay, heads and shoulders against the stage light.
  for (int i = 0; i < 46; ++i) {
    const float x = 6 + static_cast<float>(i) * 16.2f + static_cast<float>((i * 7) % 5);
    const float y = 222 + static_cast<float>((i * 13) % 9);
    const Rgb shade = i % 3 == 0 ? Hex(0x0B1A19) : Hex(0x132927);
    c.Circle(x, y, 7, shade);
    c.Polygon({{x - 12, 268}, {x - 10, y + 10}, {x + 10, y + 10}, {x + 12, 268}}, shade);
  }
  for (const float x : {120.0f, 300.0f, 470.0f, 640.0f}) c.Line({x, 226}, {x + 10, 200}, 3, Hex(0x132927));
  // Festoon lights over the crowd.
  for (int i = 0; i < 24; ++i) {
    const float x = 10 + static_cast<float>(i) * 32;
    const float sag = std::sin(static_cast<float>(i % 6) / 5.0f * 3.14159f) * 10;
    c.Circle(x, 196 + sag, 2.4f, Gold);
    c.Glow(x, 196 + sag, 7, Gold, 0.4f);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  // Twice the canvas size, so the pictures stay sharp on large windows.
  Canvas depot(752, 424, 2, 3);
  Depot(depot);
  Canvas festival(752, 268, 2, 3);
  Festival(festival);
  if (!depot.Save(dir + "/Depot.png") || !festival.Save(dir + "/Festival.png")) {
    std::fprintf(stderr, "could not write the pictures: %s\n", SDL_GetError());
    return 1;
  }
  return 0;
}
