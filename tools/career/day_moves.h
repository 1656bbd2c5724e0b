// The day's own moves: letting the clock run (fast while nothing needs the
// player), closing the day on its panel, and the season's result.
#pragma once

#include <cstdint>

#include "career_player.h"

namespace lomberhal::career {

// Lets this many game minutes pass on the fast clock, then sets it back to
// normal speed. Stops early at the day's end.
void RunClock(Player& p, float minutes);
// Opens the season overview from the phone and closes the day there
// ("Dag afsluiten", then "Bevestigen"); true when the next morning came, or
// the season finished.
bool CloseDay(Player& p);
// After the last day: the result panel, as the game put it up at the last
// evening, or else from the season overview's "Seizoensuitslag".
bool OpenResult(Player& p);

// A tap on the full-screen panel's bottom row: the whole row, or its left or
// right half (the panels share one frame).
enum class PanelRow { Whole, LeftHalf, RightHalf };
void TapPanelRow(Player& p, PanelRow row);

}  // namespace lomberhal::career
