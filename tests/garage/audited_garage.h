// The real garage in an offscreen window whose overlay draws through a
// LabelAudit, so that a test reads back every text the screen set; the
// season stored beforehand when one is given.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/headless.h"
#include "garage/world/garage_binding.h"
#include "garage/world/garage_shift.h"
#include "garage_window.h"
#include "label_audit.h"
#include "model/season.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {

struct AuditedGarage {
  std::unique_ptr<engine::Headless> run;
  std::unique_ptr<FilePreferences> preferences;
  GarageShift* shift = nullptr;
  LabelAudit* audit = nullptr;

  AuditedGarage(const std::filesystem::path& data, const WindowShot& shot,
                const std::optional<Season>& stored = std::nullopt) {
    engine::HeadlessOptions options;
    options.width = shot.width;
    options.height = shot.height;
    options.paths.dataDir = data;
    options.paths.assetsDir = LOMBERHAL_ASSETS_DIR;
    run = std::make_unique<engine::Headless>(options);
    preferences = std::make_unique<FilePreferences>(data / "preferences.json");
    if (stored) EXPECT_TRUE(WriteSlot(*preferences, *stored));
    shift = BuildGarage(run->GetScene(), *preferences);
    ShiftServices services;
    services.drawing = [this]() -> std::unique_ptr<HudDrawing> {
      auto drawing = std::make_unique<LabelAudit>(run->Engine().GetGui(), run->Engine().GetResources());
      audit = drawing.get();
      return drawing;
    };
    shift->Use(std::move(services));
    run->Frames(2);
  }
  // Paints once more; the text of that paint, none when it was not drawn.
  const SetText* Look(std::string_view text) {
    audit->Forget();
    run->Frames(1);
    return audit->Find(text);
  }
  // A window point at the middle of a canvas rectangle.
  glm::vec2 Middle(const engine::Rect& r) const {
    const GarageHud& hud = *shift->Hud();
    return {hud.Ox() + (r.x + r.w / 2) * hud.Scale(), hud.Oy() + (r.y + r.h / 2) * hud.Scale()};
  }
};

}  // namespace lomberhal::testing
