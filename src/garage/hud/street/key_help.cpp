// The key help over the game: the keys of the view shown, from the game's
// one table of keys, on a card in the middle of the canvas. F1 turns it on
// and off; Escape or a tap anywhere closes it, and the tap does nothing else.
#include <algorithm>

#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
constexpr engine::Color Shade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr float CardMargin = 12.0f;
constexpr float CardWidest = 560.0f;
constexpr float Inset = 16.0f;
constexpr float HeadHeight = 58.0f;
constexpr float RowHeight = 32.0f;
constexpr float FootHeight = 30.0f;
constexpr float KeysShare = 0.36f;  // of the card's inner width, for the keys' column
}  // namespace

void GarageHud::ToggleKeyHelp() {
  keyHelp = !keyHelp;
  Clear();
}

void GarageHud::CloseKeyHelp() {
  if (!keyHelp) return;
  keyHelp = false;
  Clear();
}

help::KeyView GarageHud::KeyHelpView() const {
  if (view.OnTitle()) return help::KeyView::Title;
  switch (view.Panel()) {
    case ShiftPanel::Street: {
      const Booking* active = view.State().ActiveProduction();
      return active != nullptr && active->Driving() ? help::KeyView::Wheel : help::KeyView::Street;
    }
    case ShiftPanel::Phone:
      return help::KeyView::Phone;
    default:
      return help::KeyView::Panel;
  }
}

void GarageHud::KeyHelp() {
  if (!keyHelp) return;
  const help::KeyView shown = KeyHelpView();
  const std::size_t count = help::KeysOf(shown, keyRows);
  Fill(0, 0, w, h, Shade);
  const float cw = std::min(w - 2 * CardMargin, CardWidest);
  // A larger text size gives the rows more height, as far as the screen has it.
  const float rowWanted = RowHeight * typeGrowth;
  const float ch =
      std::min(h - 2 * CardMargin, HeadHeight + static_cast<float>(count) * rowWanted + FootHeight);
  const float cx = (w - cw) / 2, cy = (h - ch) / 2;
  Surface(cx, cy, cw, ch, Finish::Panel);
  const float inner = cw - 2 * Inset;
  Text("TOETSEN", cx + Inset, cy + 10, inner, 18, 11, Mint, true, engine::Anchor::MiddleLeft);
  Text(help::ViewTitle(shown), cx + Inset, cy + 26, inner, 28, 20, Cream, true, engine::Anchor::MiddleLeft);
  const float keysWidth = inner * KeysShare;
  const float rowsHeight = ch - HeadHeight - FootHeight;
  const float row = count == 0 ? rowWanted : std::min(rowWanted, rowsHeight / static_cast<float>(count));
  // One size for the whole table, the largest at which every row still fits.
  float growth = typeGrowth;
  for (std::size_t i = 0; i < count && growth > 1.0f; ++i) {
    growth = std::min(growth, GrowthOf(keyRows[i]->keys, keysWidth - 8, row, 13, true, engine::Anchor::MiddleLeft));
    growth = std::min(growth, GrowthOf(keyRows[i]->does, inner - keysWidth, row, 13, false, engine::Anchor::MiddleLeft));
  }
  const SharedGrowth table(*this, growth);
  for (std::size_t i = 0; i < count; ++i) {
    const float y = cy + HeadHeight + static_cast<float>(i) * row;
    FitText(keyRows[i]->keys, cx + Inset, y, keysWidth - 8, row, 13, Gold, true, engine::Anchor::MiddleLeft);
    FitText(keyRows[i]->does, cx + Inset + keysWidth, y, inner - keysWidth, row, 13, Cream, false,
            engine::Anchor::MiddleLeft);
  }
  Text("F1, Escape of een tik sluit deze hulp", cx + Inset, cy + ch - FootHeight, inner, FootHeight - 6, 11,
       Mint, false, engine::Anchor::MiddleCenter);
  // Last on the list: a tap anywhere lands here first.
  Hit({0, 0, w, h}, Act([hud = this] { hud->CloseKeyHelp(); }), Named(Control::KeyHelp));
}

}  // namespace lomberhal
