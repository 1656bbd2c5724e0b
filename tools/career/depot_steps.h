// The depot moves' shared hands: pressing E at a spot, waiting for the season
// file to show a change, the fast clock taken and given back, and the job as
// the game last saved it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "career_player.h"

namespace lomberhal::career {


// Waits in small steps until the season file shows what `done` looks for,
// at most `seconds` of play; true when it did.
bool WaitForSaved(Player& p, const std::function<bool(const Season&)>& done, double seconds);

// E pressed at a spot, then waits until the save shows the change.
bool PressE(Player& p, const std::function<bool(const Season&)>& done, double seconds = 1.5);

// Walks the garage's ways to a spot and presses E there.
bool WorkAt(Player& p, glm::vec3 spot, bool laden, const std::function<bool(const Season&)>& done);

// The game clock at three times its pace while this lives (Tab), put back
// as it was found.
class FastClock {
 public:
  explicit FastClock(Player& p);
  ~FastClock();
  FastClock(const FastClock&) = delete;
  FastClock& operator=(const FastClock&) = delete;

 private:
  Player& p_;
  bool toggled_ = false;
};

// The panel in the middle of the screen (the tool board, the mixer, the
// day's close), as it is laid out for the canvas: its frame's top, and the
// column its content fills between `left` and `left + width`.
struct PanelFrame {
  float top, left, width;
};
PanelFrame PanelOnScreen(const Player& p);
// The index of the button drawn at `rect` (canvas units), or -1; a button
// that cannot be used now is not drawn as one.
int ButtonAt(const Player& p, engine::Rect rect);
// The panel is open when its "Terug" button stands in its top right corner.
bool PanelOpen(const Player& p);
// Taps the button at `rect`; false, without a tap, when none is drawn there.
bool TapButtonAt(Player& p, engine::Rect rect, double settle = Player::Settle);

// "depot-WHAT-WIDTHxHEIGHT": a milestone screenshot's name.
std::string ShotName(const Player& p, const char* what);

// Back to the street from a panel the move opened (Escape; on the street
// the same key would take the phone out).
void LeavePanel(Player& p);

}  // namespace lomberhal::career
