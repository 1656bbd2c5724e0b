// Loading a scene by name. The desk scene is empty: the desk host makes
// itself in it and keeps its season in its own file, not in the preferences.
// The garage scene gets the garage controller, which keeps its season in the
// preferences' save slot (in the season file on Windows).
#include "app/scenes.h"

#include <functional>

#include "desk/depot_game.h"
#include "garage/world/garage_binding.h"
#include "garage/world/garage_shift.h"
#include "store/text_hash.h"

namespace lomberhal::app {

std::unique_ptr<PreferenceStore> OpenPreferences(const std::filesystem::path& dataDir) {
  // No data folder: preferences that neither read nor write, not a file in
  // whatever folder the game was started from.
  if (dataDir.empty()) return std::make_unique<FilePreferences>(std::filesystem::path{});
  return std::make_unique<FilePreferences>(dataDir / "preferences.json");
}

std::string LoadScene(engine::Runtime& runtime, std::string_view name, PreferenceStore& preferences) {
  if (name != "desk" && name != "garage") return "unknown scene \"" + std::string(name) + "\" (desk, garage)";
  // The garage on the quay, with the shift controller bound to it.
  if (name == "garage") BuildGarage(runtime.GetScene(), preferences);
  const auto isGarage = [](const engine::Component& c) { return dynamic_cast<const GarageShift*>(&c) != nullptr; };
  // Once the first scene has loaded: a scene without a front-end gets the desk.
  DepotGame::EnsureDesk(runtime.GetScene(), isGarage);
  return {};
}

FrontEnd SceneFrontEnd(std::string_view name) { return name == "garage" ? FrontEnd::Garage : FrontEnd::Desk; }

std::string StoredSeasonHash(FrontEnd frontEnd, const std::filesystem::path& dataDir,
                             const PreferenceStore& preferences) {
  const auto text = StoredSeasonText(frontEnd, SavePlatform::Current(dataDir), preferences);
  return text ? Hex64(Fnv1a64(*text)) : "none";
}

}  // namespace lomberhal::app
