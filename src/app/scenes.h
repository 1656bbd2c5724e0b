// The scenes the launcher and the headless driver can start by name, and the
// preference store they hand to them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime.h"
#include "store/garage_slot.h"
#include "store/season_keeper.h"

namespace lomberhal::app {

// The scene a start without "--scene" plays: the garage, the main front-end.
inline constexpr std::string_view kDefaultScene = "garage";

// The game's settings and garage save slot: "preferences.json" in the data
// folder, read now; changes reach the disk on the store's Flush.
std::unique_ptr<PreferenceStore> OpenPreferences(const std::filesystem::path& dataDir);

// "desk" or "garage": fills the runtime's empty scene. The preference store
// must outlive the scene. Returns the empty text, or why the scene could not
// be made.
std::string LoadScene(engine::Runtime& runtime, std::string_view name, PreferenceStore& preferences);

// The front-end a scene name starts, so that a caller can find where its
// season is kept ("garage" the garage, any other the desk).
FrontEnd SceneFrontEnd(std::string_view name);

// The fingerprint of the season as the front-end stored it: the 64-bit
// FNV-1a hash of the stored text in 16 lowercase hexadecimal digits, or
// "none" when no season is stored.
std::string StoredSeasonHash(FrontEnd frontEnd, const std::filesystem::path& dataDir,
                             const PreferenceStore& preferences);

}  // namespace lomberhal::app
