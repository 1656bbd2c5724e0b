// The garage floor and the road, walked and driven as a player does: cases
// from the shelves to the van, the drive past the barriers, the build-up,
// the show at the mixer, the strike, the drive home and the unloading; the
// tool board and the expansion at the gate. Moves start and end on the
// street with the phone away, and check what they did in the season file.
#pragma once

#include <cstdint>

#include "career_player.h"

namespace lomberhal::career {

// Carries every case of a booked production to the van and seals it.
bool LoadProduction(Player& p, std::int32_t jobId);
// At its planned time: steps in at the dock and leaves; drives to the venue,
// builds up, plays every show with its cues at the mixer, strikes, drives
// home and unloads and checks every case onto its shelf. A run already under
// way (a hired chauffeur left on time) is taken up at the step it is at.
bool RunProduction(Player& p, std::int32_t jobId);
// Builds the expansion at the gate.
bool ExpandGarage(Player& p);
// Repairs, cleans or maintains one unit at the tool board.
bool CareForOne(Player& p);

}  // namespace lomberhal::career
