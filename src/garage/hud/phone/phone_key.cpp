// The miniature phone in the top-right corner of the street, with the count
// of today's new requests; a tap opens the phone on its home screen.
#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
constexpr engine::Color KeyShadow{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color KeyBody = engine::Color::FromBytes(174, 184, 187);
constexpr engine::Color KeyGlare{0.0f, 0.03f, 0.05f, 0.32f};
}  // namespace

// The phone in miniature: the same display and frame as the real one.
void GarageHud::PhoneKey(float x, float y) {
  const float kx = x + 13, ky = y + 2;
  Round(kx + 2, ky + 3, 31, 61, KeyShadow, 6);
  Round(kx + 0.6f, ky + 0.4f, 31.8f, 60, KeyBody, 6);
  Display({kx, ky, 33, 61}, false, true);
  Round(kx + 2, ky + 2, 29, 57, KeyGlare, 5);
  for (int i = 0; i < 4; ++i) {
    const float left = kx + 6 + 12.0f * static_cast<float>(i % 2);
    const float top = ky + 17 + 12.0f * static_cast<float>(i / 2);
    Round(left, top, 9, 9, iconColors[static_cast<std::size_t>(i)], 2.2f);
    Icon(symbols[static_cast<std::size_t>(i)], left + 1.4f, top + 1.4f, 6.2f, Cream);
  }
  Round(kx + 11, ky + 56, 11, 1, Cream, 1);
  Hardware({kx, ky, 33, 61}, false);

  const int fresh = NewRequestCount();
  if (fresh > 0) Badge(x + 40, y + 1, fresh);
  targets.push_back({{x, y, 60, 66}, Act([hud = this] { hud->OpenPhone(); }), Named(Control::PhoneKey)});
}

}  // namespace lomberhal
