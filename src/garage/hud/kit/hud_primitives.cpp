// The overlay's drawing primitives and the widgets every screen shares, all
// in canvas units.
//
//   primitives ... Fill, Text (style cache), Round, Surface, Icon, Gear, Button
//   widgets ...... Stat, Tab, BookingBlock, NoticeBanner
#include <algorithm>
#include <cmath>

#include "engine/texture.h"
#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
constexpr engine::Color DisabledTint{0.7f, 0.76f, 0.76f, 1.0f};
constexpr engine::Color ButtonShadow{0.0f, 0.035f, 0.045f, 0.22f};
}  // namespace

// ---- Primitives -------------------------------------------------------------------------

void GarageHud::Fill(float x, float y, float width, float height, engine::Color color) {
  glass->Fill({x, y, width, height}, color);
}

void GarageHud::Round(float x, float y, float width, float height, engine::Color color, float radius) {
  glass->Round({x, y, width, height}, color, radius);
}

int GarageHud::StyleKey(int size, bool bold, engine::Anchor align) {
  return static_cast<int>(align) + 32 * size + 16 * (bold ? 1 : 0);
}

// One style per size, weight and anchor, made on first use: a steady frame
// makes none.
engine::TextStyle& GarageHud::StyleFor(int size, bool bold, engine::Anchor align) {
  const int key = StyleKey(size, bold, align);
  auto it = styles.find(key);
  if (it == styles.end()) {
    engine::TextStyle style;
    style.font = font;
    style.fontSize = size;
    style.bold = bold;
    style.anchor = align;
    style.wordWrap = true;
    style.clip = true;
    it = styles.emplace(key, style).first;
  }
  return it->second;
}

void GarageHud::Text(std::string_view value, float x, float y, float width, float height, int size,
                     engine::Color color, bool bold, engine::Anchor align) {
  engine::TextStyle& style = StyleFor(GrownSize(value, width, height, size, bold, align), bold, align);
  style.color = color;
  glass->Label({x, y, width, height}, value, style);
}

void GarageHud::Surface(float x, float y, float width, float height, Finish finish) {
  glass->Surface({x, y, width, height}, finish);
}

void GarageHud::Icon(Glyph icon, float x, float y, float size, engine::Color tint) {
  glass->Icon(icon, {x, y, size, size}, tint);
}

// The picture is a strip of three square cells, one per article.
void GarageHud::Gear(int index, float x, float y, float size) {
  if (pictures.gear == nullptr || !*pictures.gear) return;
  const float third = 1.0f / 3.0f;
  glass->Picture({x, y, size, size}, *pictures.gear, {static_cast<float>(index) * third, 0.0f, third, 1.0f});
}

void GarageHud::Button(std::string_view label, float x, float y, float width, float height, Action action,
                       bool enabled, bool primary, std::optional<Glyph> icon, ControlId id) {
  const engine::Color tint = !enabled ? DisabledTint : primary ? Ink : Cream;
  Round(x + 1, y + 2, width - 2, height, ButtonShadow, std::min(height / 2.0f, 22.0f));
  Surface(x, y, width, height, !enabled ? Finish::Muted : primary ? Finish::Amber : Finish::Control);
  float inset = 4.0f;
  if (icon) {
    const float size = label.empty() ? 19.0f : 16.0f;
    const float left = label.empty() ? x + (width - size) / 2.0f : x + 13.0f;
    Icon(*icon, left, y + (height - size) / 2.0f, size, tint);
    if (!label.empty()) inset = 29.0f;
  }
  // A long label on a narrow button steps down in size rather than being cut off.
  FitLabel(label, x + inset, y, width - inset - 4.0f, height, width < 90.0f ? 13 : 15, tint, true,
           engine::Anchor::MiddleCenter);
  // A disabled button is only a picture: nothing to tap.
  if (enabled)
    targets.push_back({{x, y, width, height}, std::move(action), id.kind == Control::None ? Labelled(label) : id,
                       LabelKey(label), primary});
}

void GarageHud::Hit(engine::Rect rect, Action action, ControlId id) { targets.push_back({rect, std::move(action), id}); }

// ---- Shared widgets -----------------------------------------------------------------------

void GarageHud::Stat(float x, float y, float width, std::string_view label, std::string_view value) {
  Surface(x, y, width, 61, Finish::Inset);
  // A narrow tile sets a long figure smaller rather than cutting it off.
  FitText(label, x + 11, y + 7, width - 20, 17, 10, Mint, true, engine::Anchor::MiddleLeft);
  FitText(value, x + 11, y + 23, width - 20, 30, 18, Cream, true, engine::Anchor::MiddleLeft);
}

void GarageHud::Tab(std::string_view label, float x, float y, float width, Action select, bool chosen) {
  if (chosen) Surface(x, y, width, 34, Finish::Mint);
  Text(label, x, y, width, 34, 14, chosen ? Ink : Cream, true, engine::Anchor::MiddleCenter);
  targets.push_back({{x, y - 3, width, 40}, std::move(select), Labelled(label), LabelKey(label)});
}

std::string GarageHud::BookingBlock(Booking* job) const {
  if (view.State().ClockPaused) return "Hervat de klok om te boeken.";
  return view.State().Block(job);
}

// Panels and the phone show the last save problem, or the notice while it
// lasts: a refusal on the phone must be seen on the phone, or the tap looks
// as if nothing happened.
void GarageHud::NoticeBanner() {
  if (view.Panel() == ShiftPanel::Street) return;
  const bool warning = !view.SaveWarning().empty();
  const bool notice = view.NoticeUntil() > Now();
  if (!warning && !notice) return;
  BannerLine(warning ? view.SaveWarning() : view.Notice(), 1);
}

void GarageHud::BannerLine(std::string_view text, float top) {
  const float width = std::min(w - 24.0f, 452.0f);
  const float left = (w - width) / 2.0f;
  Surface(left, top, width, 33, Finish::Control);
  Icon(Glyph::Case, left + 12, top + 9, 15, Mint);
  Text(text, left + 34, top + 1, width - 45, 31, 12, Cream, true, engine::Anchor::MiddleCenter);
}

}  // namespace lomberhal
