// What the counter's moves share: a job as the season file holds it, the
// clock held running (and fast while waiting for a customer) and put back as
// it was found, standing at a spot whose bubble says what was meant, and the
// panel's button the garage lights up as the next step.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "career_player.h"
#include "model/booking.h"

namespace lomberhal::career::counter {


// Holds the clock running while a move works (the garage refuses work on a
// paused clock), and puts pause and speed back as they were found.
class ClockHold {
 public:
  explicit ClockHold(Player& p);
  ~ClockHold();
  ClockHold(const ClockHold&) = delete;
  ClockHold& operator=(const ClockHold&) = delete;
  // The fast clock on or off (Tab), the clock running either way.
  void Fast(bool fast);
  bool FoundFast() const { return fast_; }

 private:
  void Set(bool paused, bool fast);
  Player& p_;
  bool paused_ = false, fast_ = false;
};

// Game minutes past an appointment a player still waits for the customer
// (one may still be driving the last one off).
inline constexpr double LateMinutes = 30.0;

using PromptTest = std::function<bool(std::string_view)>;
// A bubble that says exactly `text` (one of the game's fixed texts, which
// outlive the test).
PromptTest Saying(std::string_view text);

// Walks to `at`; true when the bubble there passes `wanted`. A bubble that
// does not means the count drifted: the player finds its place at the
// counter corner and walks again once.
bool StandAt(Player& p, glm::vec3 at, bool laden, const PromptTest& wanted);

// Stands where it is with the fast clock on until the bubble passes
// `wanted`, for at most `minutes` of game time; the speed is put back.
bool WaitForPrompt(Player& p, ClockHold& clock, const PromptTest& wanted, double minutes);

// The button the panel lights as the next step (amber among the others),
// by its index in Player::Buttons(); -1 when none or more than one is lit.
int LitButton(const Player& p);

// Whether a full panel is up (its "Terug" stands in the frame's corner), and
// back to the street from it.
bool PanelUp(const Player& p);
bool CloseToStreet(Player& p);

}  // namespace lomberhal::career::counter
