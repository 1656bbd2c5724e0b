// The window's place between starts, kept in the preferences beside the
// season's own keys: where it stood, how large, and whether full screen.
#pragma once

#include <optional>
#include <string_view>

#include "engine/window_placement.h"
#include "store/garage_slot.h"

namespace lomberhal::app {

// "x y breedte hoogte" in desktop points, and 1 for full screen (else 0).
inline constexpr std::string_view kWindowKey = "Lomberhal.Venster";
inline constexpr std::string_view kFullscreenKey = "Lomberhal.Volledigscherm";

// The remembered place, or none (first start, or a value no window can have:
// then the game opens centred, and the value is written over at the end).
std::optional<engine::WindowPlacement> RememberedPlacement(const PreferenceStore& preferences);
void RememberPlacement(PreferenceStore& preferences, const engine::WindowPlacement& placement);

}  // namespace lomberhal::app
