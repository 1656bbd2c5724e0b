// The phone's home screen: the working day and the big clock, the beer-mat
// card with the order being packed (or the cash), the launcher's icons with
// their badges, the dock and the close button; and the badge counts.
//
//   home screen ... Home, Launcher, AppIcon, Badge
//   counts ........ OpenRequestCount, NewRequestCount
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
constexpr engine::Color CardColor = engine::Color::FromBytes(9, 23, 31, 202);
constexpr engine::Color DockRim = engine::Color::FromBytes(181, 202, 212, 140);
constexpr engine::Color DockFace = engine::Color::FromBytes(17, 32, 42, 218);
constexpr engine::Color CloseFace = engine::Color::FromBytes(15, 32, 42, 212);
constexpr engine::Color IconShadow{0.0f, 0.0f, 0.0f, 0.45f};
constexpr engine::Color Gloss{1.0f, 1.0f, 1.0f, 0.1f};
constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color BadgeRed = engine::Color::FromBytes(215, 64, 56);
// The two launcher icons beyond the six apps: the season calendar and Bedrijf.
constexpr int SeasonIcon = 6, BusinessIcon = 7;
// These two icons take their colours from here; AppIcon reads iconColors only for indexes 0 to 5.
constexpr engine::Color SeasonColor = engine::Color::FromBytes(178, 94, 67);
constexpr engine::Color BusinessColor = engine::Color::FromBytes(46, 125, 101);

// Two digits, as the day shows on the phone: "03".
std::string_view TwoDigits(std::int32_t value, std::array<char, 16>& buffer) {
  // snprintf returns the length it wanted to write, or a negative number on failure; the clamp
  // keeps the view inside the buffer in both cases. The view points into the caller's buffer, so
  // that buffer must live as long as the text is used.
  const int n = std::snprintf(buffer.data(), buffer.size(), "%02d", static_cast<int>(value));
  return {buffer.data(), static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(buffer.size()) - 1))};
}

// Moves each channel the given share of the way to white and keeps the opacity: 0.5 with a share
// of 0.54 becomes 0.77.
engine::Color Lighter(engine::Color k, float by) {
  return {k.r + (1 - k.r) * by, k.g + (1 - k.g) * by, k.b + (1 - k.b) * by, k.a};
}
}  // namespace

// ---- Home screen ------------------------------------------------------------------------

void GarageHud::Home(bool wide, float width, float height) {
  // Paints from top to bottom and adds a tap target beside each thing that can be tapped. The
  // fixed positions come in pairs, one for the wide phone and one for the tall, so a change to the
  // layout usually needs both.
  const Season& s = S();
  const float b = wide ? 61.0f : 33.0f;
  const float c = wide ? 63.0f : 72.0f;

  std::array<char, 16> digits{};
  // The day, the clock and the card each use their own phone line, as PhoneLine empties the one it
  // returns.
  std::string& day = PhoneLine(1);
  day = "WERKDAG ";
  day += TwoDigits(s.Day, digits);
  Text(day, b + 2, c, 200, 24, 12, Mint, true, engine::Anchor::MiddleLeft);
  // The finite check has to come first: clamp passes a NaN through, and converting that to an
  // integer is undefined. A NaN or infinite time shows as minute 0, and 725 is held at 600.
  const float minutes = std::isfinite(s.WorkMinutes) ? std::clamp(s.WorkMinutes, 0.0f, 600.0f) : 0.0f;
  std::string& clock = PhoneLine(2);
  clock = Season::ClockText(static_cast<std::int32_t>(minutes));
  Text(clock, b, c + 17, 238, 81, 66, Cream, false, engine::Anchor::MiddleLeft);

  // The beer-mat card: what is being packed, or what there is to spend.
  const float cw = wide ? 228.0f : 247.0f;
  // Null when there is no order to show; the card then turns to the wallet icon and the cash.
  const Booking* order = view.Order();
  Round(b, c + 108, cw, 51, CardColor, 15);
  Icon(order != nullptr ? Glyph::Case : Glyph::Wallet, b + 12, c + 124, 19, Gold);
  Text("MIJN BIERVILTJE  \u203a", b + 41, c + 112, 174, 19, 11, Mint, true, engine::Anchor::MiddleLeft);
  std::string& line = PhoneLine(3);
  if (order != nullptr)
    line = order->Title;
  else
    line = Season::Money(s.Cash);
  Text(line, b + 41, c + 129, wide ? 175.0f : 194.0f, 24, 16, Cream, true, engine::Anchor::MiddleLeft);
  targets.push_back({{b, c + 108, cw, 51}, Act([hud = this] { hud->OpenAgenda(); }), Named(Control::AgendaCard)});

  const float cell = wide ? 91.0f : 94.0f;
  const float side = wide ? 48.0f : 49.0f;
  // Draws icons 4, 5 and 6. On the wide phone their centres are 433, 524 and 615, and the business
  // icon continues the row at 706. On the tall phone they are 77, 171 and 265, and the business
  // icon starts a second row at 77.
  for (int i = 0; i < 3; ++i)
    Launcher(4 + i, cell * static_cast<float>(i) + (wide ? 433.0f : 77.0f), wide ? 101.0f : 290.0f, cell, side);
  if (wide)
    Launcher(BusinessIcon, 706, 101, 91, 48);
  else
    Launcher(BusinessIcon, 77, 378, 94, 49);

  const float dw = wide ? 458.0f : width - 48.0f;
  const float dh = wide ? 86.0f : 93.0f;
  const float dx = (width - dw) / 2.0f;
  const float dy = height - (wide ? 126.0f : 150.0f);
  // The rim is a full rounded box and the face covers all but one unit of it on each side, which
  // leaves a thin border.
  Round(dx, dy, dw, dh, DockRim, 22);
  Round(dx + 1, dy + 1, dw - 2, dh - 2, DockFace, 21);
  const float dockCell = (dw - 12.0f) / 4.0f;
  // Launcher takes the centre of a cell, hence the added half. On the wide phone a cell is (458 -
  // 12) / 4 = 111.5, so the first centre lies 61.75 from the dock's left edge.
  for (int index = 0; index < 4; ++index)
    Launcher(index, dx + 6 + dockCell * (static_cast<float>(index) + 0.5f), dy + 9, dockCell, wide ? 48.0f : 51.0f);

  const float x = width - (wide ? 65.0f : 64.0f);
  const float y = wide ? 42.0f : 54.0f;
  Round(x, y, 30, 30, CloseFace, 15);
  Text("\u00d7", x, y - 2, 30, 30, 22, Cream, true, engine::Anchor::MiddleCenter);
  // The target reaches 5 units beyond the 30 wide button on each side, which makes it easier to
  // hit.
  targets.push_back({{x - 5, y - 5, 40, 40}, Act([shift = &cmd] { shift->Show(ShiftPanel::Street); }),
                     Named(Control::HomeClose)});
}

void GarageHud::Launcher(int index, float cx, float cy, float cell, float side) {
  if (index < 0 || index > BusinessIcon) return;
  AppIcon(index, cx - side / 2, cy, side);
  // Only the first two icons carry a badge: index 0 counts the open requests that came by mail,
  // index 1 the others. A count of zero draws none.
  if (index == 0 || index == 1) {
    const int count = OpenRequestCount(index == 0);
    // The badge is 18 wide and starts 11 inside the icon's right edge, so it sticks out 7 to the
    // right and 5 above.
    if (count > 0) Badge(cx - side / 2 + side - 11, cy - 5, count);
  }
  const std::string_view label = index == SeasonIcon     ? std::string_view("Seizoen")
                                 : index == BusinessIcon ? std::string_view("Bedrijf")
                                                         : names[static_cast<std::size_t>(index)];
  // The same label one unit lower and to the right in dark ink, drawn first so that it serves as a
  // shadow for the light one.
  Text(label, cx - cell / 2 + 1, cy + side + 3, cell, 21, 13, Ink, true, engine::Anchor::MiddleCenter);
  Text(label, cx - cell / 2, cy + side + 2, cell, 21, 13, Cream, true, engine::Anchor::MiddleCenter);
  // One unit narrower than the cell on each side, so neighbouring targets stay 2 apart, and tall
  // enough to include the label.
  targets.push_back({{cx - cell / 2 + 1, cy - 5, cell - 2, side + 30}, Act([hud = this, index] { hud->Launch(index); }),
                     Numbered(Control::Launcher, index)});
}

void GarageHud::AppIcon(int index, float x, float y, float side) {
  // The home screen has no icon of its own.
  if (index < 0 || index > BusinessIcon) return;
  const engine::Color k = index == BusinessIcon ? BusinessColor
                          : index == SeasonIcon ? SeasonColor
                                                : iconColors[static_cast<std::size_t>(index)];
  // The layers go from back to front: shadow, lighter rim, face, gloss. The radius shrinks with
  // the inset, which keeps the corners parallel.
  const float r = side * 0.235f;
  Round(x, y + 2, side, side, IconShadow, r);
  Round(x, y, side, side, Lighter(k, 0.54f), r);
  Round(x + 1, y + 1, side - 2, side - 2, k, r - 1);
  Round(x + 3, y + 2, side - 6, side * 0.44f, Gloss, r - 2);
  if (index == SeasonIcon) {
    // The season calendar shows today's page.
    Round(x + 0.17f * side, y + 0.2f * side, 0.66f * side, 0.6f * side, Cream, 0.08f * side);
    std::array<char, 16> digits{};
    Text(TwoDigits(S().Day, digits), x + 0.17f * side, y + 0.27f * side, 0.66f * side, 0.48f * side,
         static_cast<int>(0.33f * side), Ink, true, engine::Anchor::MiddleCenter);
    // Leaves before the glyph, since the calendar page with today's number takes its place.
    return;
  }
  const Glyph glyph = index == BusinessIcon ? Glyph::Tool : symbols[static_cast<std::size_t>(index)];
  // Margins of 0.21 on both sides of 0.58 add up to the whole side, so the glyph sits centred.
  Icon(glyph, x + 0.21f * side, y + 0.21f * side, 0.58f * side, White);
}

void GarageHud::Badge(float x, float y, int count) {
  Round(x, y, 18, 18, BadgeRed, 9);
  // Sixteen characters hold any 32-bit int with its sign, so the conversion cannot run out of
  // room.
  std::array<char, 16> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), count).ptr;
  Text(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())), x, y, 18, 18, 11, White,
       true, engine::Anchor::MiddleCenter);
}

// ---- Counts --------------------------------------------------------------------------------

int GarageHud::OpenRequestCount(bool byMail) const {
  const Season& s = S();
  // Counts offers of one channel whose work day has not passed: on day 5 an offer for day 5 counts
  // and one for day 4 does not. Empty entries in Jobs are skipped before anything is read from
  // them.
  return static_cast<int>(std::count_if(s.Jobs.begin(), s.Jobs.end(), [&s, byMail](const auto& job) {
    return job && job->Stage == Stage::Offer && job->WorkDay() >= s.Day && job->ByMail() == byMail;
  }));
}

int GarageHud::NewRequestCount() const {
  const Season& s = S();
  // Goes by the day the offer came in, from either channel and whatever its work day.
  return static_cast<int>(std::count_if(s.Jobs.begin(), s.Jobs.end(), [&s](const auto& job) {
    return job && job->Stage == Stage::Offer && job->Created == s.Day;
  }));
}

}  // namespace lomberhal
