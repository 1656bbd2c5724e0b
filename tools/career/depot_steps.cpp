// The depot moves' shared hands.
#include "depot_steps.h"

#include <algorithm>
#include <cmath>

namespace lomberhal::career {

namespace {
// The file is read this often while waiting: a save lands within a frame of
// the press that caused it.
constexpr double PollSeconds = 0.1;

// The panel's frame: at most 550 × 383 canvas units, centred with a margin;
// its "Terug" button 83 in from the right edge and 12 down, 69 × 37.
constexpr float PanelWidth = 550.0f, PanelHeight = 383.0f;
constexpr float BackFromRight = 83.0f, BackDown = 12.0f, BackWidth = 69.0f, BackHeight = 37.0f;
constexpr float ContentInset = 14.0f;
constexpr float Tolerance = 0.5f;
}  // namespace

bool WaitForSaved(Player& p, const std::function<bool(const Season&)>& done, double seconds) {
  for (double waited = 0.0;; waited += PollSeconds) {
    if (const std::optional<Season> s = p.Saved(); s && done(*s)) return true;
    if (waited >= seconds) return false;
    p.Wait(PollSeconds);
  }
}

bool PressE(Player& p, const std::function<bool(const Season&)>& done, double seconds) {
  p.Key(engine::Key::E, 0.0);
  return WaitForSaved(p, done, seconds);
}

bool WorkAt(Player& p, glm::vec3 spot, bool laden, const std::function<bool(const Season&)>& done) {
  p.GoTo(spot, laden);
  // The game finds the spot in the frame after the last step.
  p.Frames(1);
  const bool ok = PressE(p, done);
  // The next press would otherwise come within the game's settle time.
  p.Wait(Player::Settle);
  return ok;
}

FastClock::FastClock(Player& p) : p_(p) {
  const std::optional<Season> s = p.Saved();
  if (s && !s->FastClock) {
    p_.Key(engine::Key::Tab);
    toggled_ = true;
  }
}

FastClock::~FastClock() {
  if (toggled_) p_.Key(engine::Key::Tab);
}

PanelFrame PanelOnScreen(const Player& p) {
  const glm::vec2 canvas = p.CanvasSize();
  const float width = std::min(canvas.x - 18.0f, PanelWidth),
              height = std::min(canvas.y - 12.0f, PanelHeight);
  const float left = (canvas.x - width) / 2.0f, top = (canvas.y - height) / 2.0f;
  return {top, left + ContentInset, width - 2.0f * ContentInset};
}

int ButtonAt(const Player& p, engine::Rect rect) {
  const std::vector<engine::Rect> buttons = p.Buttons();
  const auto near = [](float a, float b) { return std::abs(a - b) < Tolerance; };
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const engine::Rect& r = buttons[i];
    if (near(r.x, rect.x) && near(r.y, rect.y) && near(r.w, rect.w) && near(r.h, rect.h))
      return static_cast<int>(i);
  }
  return -1;
}

bool PanelOpen(const Player& p) {
  const PanelFrame f = PanelOnScreen(p);
  const float right = f.left + f.width + ContentInset;
  return ButtonAt(p, {right - BackFromRight, f.top + BackDown, BackWidth, BackHeight}) >= 0;
}

bool TapButtonAt(Player& p, engine::Rect rect, double settle) {
  const int i = ButtonAt(p, rect);
  return i >= 0 && p.TapButton(i, settle);
}

std::string ShotName(const Player& p, const char* what) {
  return std::string("depot-") + what + "-" + std::to_string(p.Options().width) + "x" +
         std::to_string(p.Options().height);
}

void LeavePanel(Player& p) { p.Key(engine::Key::Escape); }

}  // namespace lomberhal::career
