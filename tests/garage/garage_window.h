// The stand-in garage in an offscreen window, played through the headless
// driver, and where its screenshots go.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "common/temp_folder.h"
#include "engine/headless.h"
#include "garage/hud/control_id.h"
#include "garage/world/garage_binding.h"
#include "garage/hud/garage_hud.h"
#include "garage/world/garage_shift.h"
#include "garage/world/stand_in_scene.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {

// "garage_screenshots" in the test's working folder (the build's test folder).
inline std::filesystem::path ShotsFolder() {
  std::filesystem::path dir = std::filesystem::current_path() / "garage_screenshots";
  std::filesystem::create_directories(dir);
  return dir;
}

// A window size the screens are photographed at, and where its picture of
// a screen goes: "NAME-WxH.png" in the screenshots folder.
// A season stored in a data folder of its own before a window opens on it.
struct StoredSeason {
  TempFolder data;
  explicit StoredSeason(const Season& season) {
    FilePreferences earlier(data.Path() / "preferences.json");
    WriteSlot(earlier, season);
  }
};

struct WindowShot {
  int width, height;
  const char* size;
};
inline std::filesystem::path ShotPath(const char* name, const WindowShot& shot) {
  return ShotsFolder() / (std::string(name) + "-" + shot.size + ".png");
}

inline bool Near(engine::Rgba8 a, engine::Rgba8 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The stand-in garage in an offscreen window, its preferences in the data folder.
struct GarageWindow {
  std::unique_ptr<engine::Headless> run;
  std::unique_ptr<FilePreferences> preferences;
  GarageShift* shift = nullptr;

  // The stand-in garage unless told to build another (the real one: BuildGarage).
  using Builder = GarageShift* (*)(engine::Scene&, PreferenceStore&);
  // Runs on the built controller before its first frame (to hand it services).
  using Prepare = std::function<void(GarageShift&, engine::Headless&)>;
  GarageWindow(const std::filesystem::path& dataDir, int width, int height,
               std::int64_t utcStart = engine::kFakeUtcStart, Builder build = BuildStandInGarage,
               const Prepare& prepare = {}) {
    engine::HeadlessOptions options;
    options.utcStart = utcStart;
    options.width = width;
    options.height = height;
    options.paths.dataDir = dataDir;
    options.paths.assetsDir = LOMBERHAL_ASSETS_DIR;
    run = std::make_unique<engine::Headless>(options);
    preferences = std::make_unique<FilePreferences>(dataDir / "preferences.json");
    shift = build(run->GetScene(), *preferences);
    if (prepare) prepare(*shift, *run);
    run->Frames(2);
  }
  ~GarageWindow() { run.reset(); }

  // The window pixel of a canvas point.
  glm::vec2 Pixel(glm::vec2 canvas) const {
    const GarageHud& hud = *shift->Hud();
    return {hud.Ox() + canvas.x * hud.Scale(), hud.Oy() + canvas.y * hud.Scale()};
  }
  // Taps the control's middle with a finger and waits out the tap guard;
  // false when the screen shows no such control.
  bool TapControl(ControlId id) {
    const GarageHud::Target* t = shift->Hud()->FindControl(id);
    if (t == nullptr) return false;
    const glm::vec2 pixel = Pixel({t->rect.x + t->rect.w / 2, t->rect.y + t->rect.h / 2});
    run->Tap(pixel.x, pixel.y);
    run->Wait(0.4);
    return true;
  }
  // A point inside the title screen's "Spelen" (the last button drawn).
  glm::vec2 PlayButton() const {
    const engine::Rect play = shift->Hud()->Targets().back().rect;
    return Pixel({play.x + 10, play.y + 10});
  }
};

}  // namespace lomberhal::testing
