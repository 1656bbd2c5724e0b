// Loading a scene by name. The desk scene is empty: the desk host makes
// itself in it and keeps its season in its own file, not in the preferences.
// The garage scene does not exist yet, so it too starts the desk.
#include "app/scenes.h"

#ifdef LOMBERHAL_HAS_DESK
#include "desk/depot_game.h"
#endif

namespace lomberhal::app {

std::unique_ptr<PreferenceStore> OpenPreferences(const std::filesystem::path& dataDir) {
  return std::make_unique<FilePreferences>(dataDir / "preferences.json");
}

std::string LoadScene(engine::Runtime& runtime, std::string_view name, PreferenceStore& preferences) {
  if (name != "desk" && name != "garage") return "unknown scene \"" + std::string(name) + "\" (desk, garage)";
  (void)preferences;
#ifdef LOMBERHAL_HAS_DESK
  // Once the first scene has loaded: a scene without a front-end gets the desk.
  DepotGame::EnsureDesk(runtime.GetScene());
  return {};
#else
  (void)runtime;
  return "this build has no desk front-end";
#endif
}

}  // namespace lomberhal::app
