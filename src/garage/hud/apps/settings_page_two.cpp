// The second page of the game settings: the player's own settings, shared
// with the desk through the preferences: full screen, the sound's volume in
// steps of ten with its mute, the text size, and the key help. The pager of the two pages
// sits on the caption's row, since the first page fills the column down to
// its foot.
#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <string_view>

#include "garage/hud/apps/settings_pages.h"
#include "garage/hud/phone/phone_apps.h"

namespace lomberhal {

namespace {

constexpr std::int32_t VolumeStep = 10;
constexpr float RowHeight = 38.0f;
constexpr float StepWidth = 48.0f;

// "<prefix><value>%" into the buffer; the view lives as long as the buffer.
template <std::size_t N>
std::string_view Percent(std::array<char, N>& buffer, std::string_view prefix, std::int32_t value) {
  char* end = std::copy(prefix.begin(), prefix.end(), buffer.data());
  end = std::to_chars(end, buffer.data() + buffer.size() - 1, value).ptr;
  *end++ = '%';
  return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// The text size after `size`, round from the largest back to the smallest.
std::int32_t NextTextSize(std::int32_t size) {
  const auto* sizes = std::begin(PlayerSettings::TextSizes);
  const auto* found = std::find(sizes, std::end(PlayerSettings::TextSizes), size);
  if (found == std::end(PlayerSettings::TextSizes) || found + 1 == std::end(PlayerSettings::TextSizes))
    return *sizes;
  return *(found + 1);
}

// The settings as they are, changed by one of the page's steps.
enum class Step : std::int32_t { Quieter, Louder, Mute, TextSize };

PlayerSettings Stepped(PlayerSettings s, Step step) {
  switch (step) {
    case Step::Quieter:
      s.Volume = std::max(0, s.Volume - VolumeStep);
      break;
    case Step::Louder:
      s.Volume = std::min(100, s.Volume + VolumeStep);
      break;
    case Step::Mute:
      s.Muted = !s.Muted;
      break;
    case Step::TextSize:
      s.TextSize = NextTextSize(s.TextSize);
      break;
  }
  return s;
}

// The settings a button sets, packed into one number so that its action
// keeps only the commands' pointer and that number: a tap sets what the
// player saw when pressing.
std::int32_t Pack(const PlayerSettings& s) { return s.Volume | (s.Muted ? 1 << 8 : 0) | s.TextSize << 9; }
PlayerSettings Unpack(std::int32_t packed) {
  PlayerSettings s;
  s.Volume = packed & 0xff;
  s.Muted = (packed >> 8 & 1) != 0;
  s.TextSize = packed >> 9;
  return s;
}

GarageHud::Action Set(ShiftCommands& commands, const PlayerSettings& to) {
  return GarageHud::Act([shift = &commands, packed = Pack(to)] { shift->ChangeSettings(Unpack(packed)); });
}

}  // namespace

void SettingsPageTwo(const AppContext& app) {
  GarageHud& hud = app.hud;
  const ShiftView& view = app.view;
  ShiftCommands& cmd = app.commands;
  const PlayerSettings& now = view.Settings();
  hud.Caption("BEELD EN GELUID", 64, SettingsCaptionWidth(hud));

  hud.Button(view.Fullscreen() ? "Volledig scherm · aan" : "Volledig scherm · uit", hud.px, hud.py + 87,
             hud.pw, RowHeight,
             GarageHud::Act([shift = &cmd, on = !view.Fullscreen()] { shift->SetFullscreen(on); }), true,
             false, std::nullopt, Numbered(Control::Row, 87));

  // The volume between its two steps; a step past either end is refused.
  std::array<char, 32> volume{};
  const float top = hud.py + 129;
  hud.Button("−", hud.px, top, StepWidth, RowHeight, Set(cmd, Stepped(now, Step::Quieter)), now.Volume > 0,
             false, std::nullopt, Numbered(Control::PairLeft, 129));
  hud.Text(Percent(volume, "Volume · ", now.Volume), hud.px + StepWidth + 6, top,
           hud.pw - 2 * (StepWidth + 6), RowHeight, 14, GarageHud::Cream, true, engine::Anchor::MiddleCenter);
  hud.Button("+", hud.px + hud.pw - StepWidth, top, StepWidth, RowHeight,
             Set(cmd, Stepped(now, Step::Louder)), now.Volume < 100, false, std::nullopt,
             Numbered(Control::PairRight, 129));

  hud.Button(now.Muted ? "Geluid · uit" : "Geluid · aan", hud.px, hud.py + 171, hud.pw, RowHeight,
             Set(cmd, Stepped(now, Step::Mute)), true, false, std::nullopt, Numbered(Control::Row, 171));
  std::array<char, 32> size{};
  hud.Button(Percent(size, "Tekstgrootte · ", now.TextSize), hud.px, hud.py + 213, hud.pw, RowHeight,
             Set(cmd, Stepped(now, Step::TextSize)), true, false, std::nullopt, Numbered(Control::Row, 213));
  hud.Button("Toetsen", hud.px, hud.py + 255, hud.pw, RowHeight,
             GarageHud::Act([h = &hud] { h->ToggleKeyHelp(); }), true, false, std::nullopt,
             Numbered(Control::Row, 255));
}

namespace {
constexpr float PagerWidth = 128.0f;
}  // namespace

float SettingsCaptionWidth(const GarageHud& hud) { return hud.pw - PagerWidth - 10.0f; }

// Two arrows and "n / 2" at the right of the caption's row.
void SettingsPager(GarageHud& hud) {
  constexpr float Width = PagerWidth, Arrow = 34.0f, Height = 28.0f, Top = 58.0f;
  const float left = hud.px + hud.pw - Width, top = hud.py + Top;
  hud.Button("", left, top, Arrow, Height, GarageHud::Act([h = &hud] {
               h->page = 0;
               h->Clear();
             }),
             hud.page > 0, false, Glyph::Back, Named(Control::PreviousPage));
  std::array<char, 8> text{'1', ' ', '/', ' ', '2'};
  text[0] = static_cast<char>('1' + std::clamp(hud.page, 0, SettingsPages - 1));
  hud.Text(std::string_view(text.data(), 5), left + Arrow, top, Width - 2 * Arrow, Height, 13,
           GarageHud::Mint, true, engine::Anchor::MiddleCenter);
  hud.Button("", left + Width - Arrow, top, Arrow, Height, GarageHud::Act([h = &hud] {
               h->page = 1;
               h->Clear();
             }),
             hud.page + 1 < SettingsPages, false, Glyph::Arrow, Named(Control::NextPage));
}

}  // namespace lomberhal
