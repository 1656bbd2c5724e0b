// Days on the clock and on the panels.
#include "day_moves.h"

#include <algorithm>

#include "depot_steps.h"
#include "phone_moves.h"

namespace lomberhal::career {

namespace {
// A day is 600 game minutes in 240 real seconds; the fast clock runs three
// times as quick.
constexpr double RealSecondsPerMinute = static_cast<double>(Season::RealSecondsPerDay) / Season::DayMinutes;
constexpr double FastRate = 3.0;

// The season overview's icon on the phone's home screen (the third of the
// top row), upright and on its side, in phone units.
constexpr glm::vec2 SeasonIconUpright{265.0f, 315.0f};
constexpr glm::vec2 SeasonIconWide{615.0f, 125.0f};

void SetFast(Player& p, bool fast) {
  const std::optional<Season> s = p.Saved();
  if (s && s->FastClock != fast) p.Key(engine::Key::Tab, 0.0);
}
}  // namespace

void TapPanelRow(Player& p, PanelRow row) {
  const glm::vec2 canvas = p.CanvasSize();
  const float F = std::min(canvas.x - 18.0f, 550.0f), G = std::min(canvas.y - 12.0f, 383.0f);
  const float l = (canvas.x - F) / 2.0f + 14, c = F - 28, b = (canvas.y - G) / 2.0f + G - 53;
  const float half = (c - 8) / 2;
  const float x = row == PanelRow::Whole ? l + c / 2 : row == PanelRow::LeftHalf ? l + half / 2 : l + half + 8 + half / 2;
  p.TapCanvas({x, b + 21});
}

void RunClock(Player& p, float minutes) {
  if (minutes <= 0) return;
  SetFast(p, true);
  p.Wait(minutes * RealSecondsPerMinute / FastRate);
  SetFast(p, false);
}

bool CloseDay(Player& p) {
  const std::optional<Season> before = p.Saved();
  if (!before || before->Finished) return false;
  if (!OpenPhone(p)) return false;
  p.TapPhone(p.PhoneIsWide() ? SeasonIconWide : SeasonIconUpright);
  TapPanelRow(p, PanelRow::Whole);  // "Dag afsluiten"
  TapPanelRow(p, PanelRow::Whole);  // "Bevestigen"
  p.Wait(0.5);
  const std::optional<Season> after = p.Saved();
  return after && (after->Day == before->Day + 1 || after->Finished);
}

bool OpenResult(Player& p) {
  const std::optional<Season> s = p.Saved();
  if (!s || !s->Finished) return false;
  // The season that ends at the last evening puts its result up by itself.
  if (PanelOpen(p)) return true;
  if (!OpenPhone(p)) return false;
  p.TapPhone(p.PhoneIsWide() ? SeasonIconWide : SeasonIconUpright);
  TapPanelRow(p, PanelRow::Whole);  // "Seizoensuitslag"
  return true;
}

}  // namespace lomberhal::career
