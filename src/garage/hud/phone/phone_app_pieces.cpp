// What every phone app is built from: the dispatch to the app shown, and
// the content layout in the app's column (captions, copy, action buttons,
// pairs of buttons, the pager) with the save after a season operation.
//
//   dispatch ... AppContents, ShownApp, S, PhoneLine
//   layout ..... Caption, Copy, ActionY, Act, Pair, Pager
//   saving ..... Change
#include <algorithm>
#include <charconv>

#include "garage/hud/phone/phone_apps.h"

namespace lomberhal {

namespace {
// Content rows from here down are the app's foot: the tall phone has room
// to push them down, the wide one lifts them a little.
constexpr float FootRow = 300.0f;
constexpr float TallFootShift = 86.0f;
constexpr float WideFootShift = -8.0f;
}  // namespace

// ---- Dispatch ------------------------------------------------------------------------------

App GarageHud::ShownApp() const {
  const auto value = static_cast<std::int32_t>(app);
  return value >= 0 && value < static_cast<std::int32_t>(appTitles.size()) ? app : App::Home;
}

void GarageHud::AppContents() {
  const App shown = ShownApp();
  for (const PhoneApp& row : PhoneApps())
    if (row.app == shown && row.paint != nullptr) {
      row.paint(AppContext{*this, view, cmd});
      return;
    }
}

const Season& GarageHud::S() const { return view.State(); }
Season& GarageHud::Edit() { return cmd.Edit(); }

std::string& GarageHud::PhoneLine(std::size_t i) {
  std::string& s = texts.phone[std::min(i, texts.phone.size() - 1)];
  s.clear();
  return s;
}

// ---- Layout -----------------------------------------------------------------------------------

void GarageHud::Caption(std::string_view text, float y, float width) {
  Text(text, px + 3, py + y, width > 0.0f ? width : pw - 6, 20, 11, Mint, true, engine::Anchor::MiddleLeft);
}

void GarageHud::Copy(std::string_view text, float y, float height) {
  Text(text, px + 5, py + y, pw - 10, height, 14, Cream, false, engine::Anchor::MiddleLeft);
}

float GarageHud::ActionY(float y) const {
  const float shift = y < FootRow ? 0.0f : phoneWide ? WideFootShift : TallFootShift;
  return py + y + shift;
}

void GarageHud::Act(std::string_view title, float y, Action action, bool enabled, bool primary) {
  Button(title, px, ActionY(y), pw, 38, std::move(action), enabled, primary, std::nullopt,
         Numbered(Control::Row, static_cast<int>(y)));
}

// A pair is pushed down on the tall phone whatever its row.
void GarageHud::Pair(std::string_view left, std::string_view right, float y, Action a, Action b, bool ena,
                     bool enb) {
  const float shift = phoneWide ? (y < FootRow ? 0.0f : WideFootShift) : TallFootShift;
  const float top = py + y + shift;
  const float half = (pw - 6.0f) / 2.0f;
  const int row = static_cast<int>(y);
  Button(left, px, top, half, 38, std::move(a), ena, false, std::nullopt, Numbered(Control::PairLeft, row));
  Button(right, px + half + 6.0f, top, half, 38, std::move(b), enb, false, std::nullopt,
         Numbered(Control::PairRight, row));
}

void GarageHud::Pager(int pages, float at) {
  const float t = ActionY(at);
  Button("", px, t, 48, 36, Act([hud = this] { hud->TurnPage(-1); }), page > 0, false, Glyph::Back,
         Named(Control::PreviousPage));
  std::array<char, 32> text{};
  char* end = std::to_chars(text.data(), text.data() + 12, page + 1).ptr;
  end = std::copy_n(" / ", 3, end);
  end = std::to_chars(end, text.data() + text.size(), pages).ptr;
  Text(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())), px + 54, t, pw - 108, 36, 13,
       Mint, true, engine::Anchor::MiddleCenter);
  Button("", px + pw - 48, t, 48, 36, Act([hud = this] { hud->TurnPage(1); }), page + 1 < pages, false,
         Glyph::Arrow, Named(Control::NextPage));
}

// A new page starts without a chosen appointment.
void GarageHud::TurnPage(int by) {
  page += by;
  slotOffset = 0;
  Clear();
}

// ---- Saving --------------------------------------------------------------------------------------

bool GarageHud::Change(bool changed) {
  if (changed) cmd.Save();
  return changed;
}

}  // namespace lomberhal
