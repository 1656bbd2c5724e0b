// The app switcher beside an open app: on a wide phone a column of all six
// apps at the left of the display, on a tall one a bar of the first four
// (Mail, Telefoon, Verhuur, Bank) along the bottom; Help and Instellingen
// are then reached from the home screen.
#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
constexpr engine::Color ColumnHighlight = engine::Color::FromBytes(46, 68, 82);
constexpr engine::Color BarHighlight = engine::Color::FromBytes(45, 66, 78);
constexpr engine::Color ColumnDivider{1.0f, 1.0f, 1.0f, 0.13f};
constexpr engine::Color BarDivider{1.0f, 1.0f, 1.0f, 0.16f};
}  // namespace

void GarageHud::AppSwitcher(bool wide, float width, float height) {
  const int sel = CurrentShortcut();
  if (wide) {
    for (int i = 0; i < 6; ++i) {
      const float t = 56.0f + 47.0f * static_cast<float>(i);
      const bool chosen = i == sel;
      if (chosen) Round(46, t, 159, 42, ColumnHighlight, 12);
      AppIcon(i, 55, t + 7, 27);
      Text(names[static_cast<std::size_t>(i)], 94, t, 106, 42, 14, Cream, chosen, engine::Anchor::MiddleLeft);
      targets.push_back({{46, t, 159, 42}, Act([hud = this, i] { hud->Launch(i); }), Numbered(Control::SwitcherApp, i)});
    }
    Fill(221, 49, 1, height - 100, ColumnDivider);
    return;
  }
  const float y0 = height - 117.0f;
  Fill(30, y0 - 13, width - 60, 1, BarDivider);
  const float cw = (width - 58.0f) / 4.0f;
  for (int i = 0; i < 4; ++i) {
    const float cx = 29.0f + cw * (static_cast<float>(i) + 0.5f);
    const bool chosen = i == sel;
    if (chosen) Round(cx - 29, y0 - 3, 58, 51, BarHighlight, 14);
    Icon(symbols[static_cast<std::size_t>(i)], cx - 10, y0 + 2, 20, chosen ? Mint : Cream);
    Text(names[static_cast<std::size_t>(i)], cx - cw / 2, y0 + 24, cw, 19, 11, Cream, chosen,
         engine::Anchor::MiddleCenter);
    targets.push_back({{cx - cw / 2, y0 - 5, cw, 56}, Act([hud = this, i] { hud->Launch(i); }), Numbered(Control::SwitcherApp, i)});
  }
}

}  // namespace lomberhal
