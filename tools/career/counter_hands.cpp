// The counter's shared hands: the clock, standing at a spot, waiting for a
// customer and the lit button of a panel.
#include "counter_hands.h"

#include <algorithm>
#include <cmath>

#include "garage_map.h"
#include "model/season.h"

namespace lomberhal::career::counter {

namespace {
// Game minutes a real second on the fast clock: the day's minutes over its
// real seconds, three times over.
constexpr double FastMinutesPerSecond = 3.0 * Season::DayMinutes / Season::RealSecondsPerDay;
// How often a waiting player looks at the bubble again, in real seconds.
constexpr double Glance = 0.25;
// A lit button is amber: far more red in it than blue.
constexpr int LitWarmth = 60;

struct ClockState {
  bool paused = false, fast = false;
};
std::optional<ClockState> SavedClock(const Player& p) {
  const std::optional<Season> s = p.Saved();
  if (!s) return std::nullopt;
  return ClockState{s->ClockPaused, s->FastClock};
}

// Where the frame's "Terug" stands on any full panel.
engine::Rect PanelBack(glm::vec2 canvas) {
  const float F = std::min(canvas.x - 18.0f, 550.0f), G = std::min(canvas.y - 12.0f, 383.0f);
  const float u = (canvas.x - F) / 2.0f, v = (canvas.y - G) / 2.0f;
  return {u + F - 83.0f, v + 12.0f, 69.0f, 37.0f};
}
bool Same(const engine::Rect& a, const engine::Rect& b) {
  return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f && std::abs(a.w - b.w) < 0.5f &&
         std::abs(a.h - b.h) < 0.5f;
}
}  // namespace

// ---- The clock --------------------------------------------------------------------------

ClockHold::ClockHold(Player& p) : p_(p) {
  if (const std::optional<ClockState> now = SavedClock(p)) paused_ = now->paused, fast_ = now->fast;
  Set(false, fast_);
}

ClockHold::~ClockHold() { Set(paused_, fast_); }

void ClockHold::Fast(bool fast) { Set(false, fast); }

// Tab changes the speed and sets the clock going; Space pauses or resumes.
// Both save, so the file tells at once whether the key took.
void ClockHold::Set(bool paused, bool fast) {
  for (int tries = 0; tries < 3; ++tries) {
    const std::optional<ClockState> now = SavedClock(p_);
    if (!now || (now->paused == paused && now->fast == fast)) return;
    if (now->fast != fast)
      p_.Key(engine::Key::Tab);
    else
      p_.Key(engine::Key::Space);
  }
}

// ---- Standing and waiting -------------------------------------------------------------------

PromptTest Saying(std::string_view text) {
  return [text](std::string_view prompt) { return prompt == text; };
}

bool StandAt(Player& p, glm::vec3 at, bool laden, const PromptTest& wanted) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (attempt > 0) p.Anchor(laden);
    p.GoTo(at, laden);
    p.Frames(1);
    if (wanted(p.Prompt())) return true;
  }
  return false;
}

bool WaitForPrompt(Player& p, ClockHold& clock, const PromptTest& wanted, double minutes) {
  if (wanted(p.Prompt())) return true;
  clock.Fast(true);
  const int glances = static_cast<int>(std::ceil(std::max(0.0, minutes) / FastMinutesPerSecond / Glance)) + 8;
  bool seen = false;
  for (int i = 0; i < glances && !seen; ++i) {
    p.Wait(Glance);
    seen = wanted(p.Prompt());
  }
  clock.Fast(clock.FoundFast());
  // The speed change may land a frame after the bubble was read.
  return seen || wanted(p.Prompt());
}

// ---- Panels ---------------------------------------------------------------------------------

int LitButton(const Player& p) {
  const std::vector<engine::Rect> buttons = p.Buttons();
  int lit = -1;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const engine::Rect& r = buttons[i];
    // Left inside the button at half height: its face, clear of icon and label.
    const glm::vec2 at = p.Pixel({r.x + 6.0f, r.y + r.h / 2.0f});
    const engine::Rgba8 c = p.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    if (int{c.r} - int{c.b} < LitWarmth) continue;
    if (lit >= 0) return -1;
    lit = static_cast<int>(i);
  }
  return lit;
}

bool PanelUp(const Player& p) {
  const engine::Rect back = PanelBack(p.CanvasSize());
  const std::vector<engine::Rect> buttons = p.Buttons();
  return std::any_of(buttons.begin(), buttons.end(), [&](const engine::Rect& r) { return Same(r, back); });
}

bool CloseToStreet(Player& p) {
  for (int tries = 0; tries < 2 && PanelUp(p); ++tries) {
    const engine::Rect back = PanelBack(p.CanvasSize());
    p.TapCanvas({back.x + back.w / 2.0f, back.y + back.h / 2.0f});
  }
  return !PanelUp(p);
}

}  // namespace lomberhal::career::counter
