// The game settings' two pages: the game's own (the clock, the marker, the
// camera, the orientation, the offline shift) and the player's (full screen,
// sound, text size), with the pager between them.
#pragma once

#include "garage/hud/phone/phone_apps.h"

namespace lomberhal {

inline constexpr int SettingsPages = 2;

void SettingsPageTwo(const AppContext& app);
void SettingsPager(GarageHud& hud);
// The width a page's caption keeps to, clear of the pager beside it.
float SettingsCaptionWidth(const GarageHud& hud);

}  // namespace lomberhal
