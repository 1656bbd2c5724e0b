// The clock's state where the player looks: a small gold mark that reads
// "PAUZE" while the clock stands and "3×" while it runs fast, on the status
// card's day bar, in the phone's status bar and in every panel's header. At
// the normal rate nothing is drawn.
#include <algorithm>

#include "garage/hud/garage_hud.h"

namespace lomberhal {

namespace {
constexpr std::string_view Paused = "PAUZE";
constexpr std::string_view Fast = "3\u00d7";
}  // namespace

std::string_view GarageHud::ClockMarkText() const {
  const Season& s = view.State();
  if (s.Finished) return {};
  if (s.ClockPaused) return Paused;
  return s.FastClock ? Fast : std::string_view{};
}

float GarageHud::ClockMarkWidth() const {
  const std::string_view mark = ClockMarkText();
  return mark.empty() ? 0.0f : mark == Fast ? 22.0f : 40.0f;
}

void GarageHud::ClockMark(float x, float y, float height) {
  const std::string_view mark = ClockMarkText();
  if (mark.empty()) return;
  const float width = ClockMarkWidth();
  Round(x, y, width, height, Gold, height / 2.0f);
  // The type keeps within the pill's height too: the day bar's pill is the lowest.
  const int type = std::min(9, static_cast<int>(height) - 2);
  FitLabel(mark, x + 2, y, width - 4, height, type, Ink, true, engine::Anchor::MiddleCenter);
}

}  // namespace lomberhal
