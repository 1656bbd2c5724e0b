// Loading a scene by name. The desk scene is empty: the desk host makes
// itself in it and keeps its season in its own file, not in the preferences.
// The garage scene gets the garage controller, which keeps its season in the
// preferences' save slot (in the season file on Windows).
#include "app/scenes.h"

#include <functional>

#include "store/text_hash.h"

#ifdef LOMBERHAL_HAS_DESK
#include "desk/depot_game.h"
#endif
#ifdef LOMBERHAL_HAS_GARAGE
#include "garage/world/garage_shift.h"
#include "garage/world/garage_binding.h"
#endif

namespace lomberhal::app {

std::unique_ptr<PreferenceStore> OpenPreferences(const std::filesystem::path& dataDir) {
  return std::make_unique<FilePreferences>(dataDir / "preferences.json");
}

std::string LoadScene(engine::Runtime& runtime, std::string_view name, PreferenceStore& preferences) {
  if (name != "desk" && name != "garage") return "unknown scene \"" + std::string(name) + "\" (desk, garage)";
#ifdef LOMBERHAL_HAS_GARAGE
  // The garage on the quay, with the shift controller bound to it.
  if (name == "garage") BuildGarage(runtime.GetScene(), preferences);
  const auto isGarage = [](const engine::Component& c) { return dynamic_cast<const GarageShift*>(&c) != nullptr; };
#else
  (void)preferences;
  const std::function<bool(const engine::Component&)> isGarage;
#endif
#ifdef LOMBERHAL_HAS_DESK
  // Once the first scene has loaded: a scene without a front-end gets the desk.
  DepotGame::EnsureDesk(runtime.GetScene(), isGarage);
  return {};
#else
  (void)runtime;
  (void)isGarage;
#ifdef LOMBERHAL_HAS_GARAGE
  if (name == "garage") return {};
#endif
  return "this build has no desk front-end";
#endif
}

FrontEnd SceneFrontEnd(std::string_view name) { return name == "garage" ? FrontEnd::Garage : FrontEnd::Desk; }

std::string StoredSeasonHash(FrontEnd frontEnd, const std::filesystem::path& dataDir,
                             const PreferenceStore& preferences) {
  const auto text = StoredSeasonText(frontEnd, SavePlatform::Current(dataDir), preferences);
  return text ? Hex64(Fnv1a64(*text)) : "none";
}

}  // namespace lomberhal::app
