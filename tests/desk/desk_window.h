// The desk in a real (offscreen) window, played through the headless driver:
// clicks at canvas points land where the letter-boxed board shows them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/temp_folder.h"
#include "desk/depot_game.h"
#include "engine/headless.h"
#include "engine/runtime.h"
#include "store/season_store.h"

namespace lomberhal::testing {

// Stores a season in the folder as a finished earlier run would have left it.
inline void StoreSeason(const std::filesystem::path& dir, const Season& game) {
  SeasonStore store(dir);
  store.Save(game);
  store.Dispose();
}

class DeskWindow {
 public:
  DeskWindow(const std::filesystem::path& dataDir, int width = 1280, int height = 800) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::HeadlessOptions options;
    options.width = width;
    options.height = height;
    options.paths.dataDir = dataDir;
    options.paths.assetsDir = LOMBERHAL_ASSETS_DIR;
    run = std::make_unique<engine::Headless>(options);
    host = DepotGame::EnsureDesk(run->GetScene());
    run->Frames(2);
    scale = std::min(static_cast<float>(width) / 1280.0f, static_cast<float>(height) / 800.0f);
    ox = (static_cast<float>(width) - 1280.0f * scale) / 2.0f;
    oy = (static_cast<float>(height) - 800.0f * scale) / 2.0f;
  }

  Desk& Board() const { return *host->Board(); }
  Season& Game() const { return host->Board()->Game; }

  // Window pixel of a canvas point.
  float WindowX(float x) const { return ox + x * scale; }
  float WindowY(float y) const { return oy + y * scale; }

  // A player looks at what the last click opened before clicking again: the
  // fake clock moves on past the double-click guard when it is in force.
  void Click(float x, float y) {
    const double wait = Board().ClicksIgnoredUntil() - run->GetClock().RealSeconds();
    if (wait > 0) run->GetClock().Advance(wait);
    run->Click(WindowX(x), WindowY(y));
    run->Frames(1);
  }
  void Hover(float x, float y) {
    run->Move(WindowX(x), WindowY(y));
    run->Frames(1);
  }
  // The colour of the last frame at a canvas point, as "RRGGBB".
  std::string ColorAt(float x, float y) const { return WindowColor(WindowX(x), WindowY(y)); }
  std::string WindowColor(float x, float y) const {
    const engine::Rgba8 p = run->Pixel(static_cast<int>(x), static_cast<int>(y));
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", p.r, p.g, p.b);
    return text;
  }
  void Screenshot(const std::string& name) const {
    const std::filesystem::path dir = std::filesystem::current_path() / "desk_screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(run->Screenshot(dir / (name + ".png"))) << name;
  }

  std::unique_ptr<engine::Headless> run;
  DepotGame* host = nullptr;
  float scale = 1, ox = 0, oy = 0;
};

}  // namespace lomberhal::testing
