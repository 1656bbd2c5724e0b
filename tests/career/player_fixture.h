// A player in front of the garage: on a season prepared with the model (or
// a new one), in a window of the given size, past the title screen.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "career_player.h"
#include "store/garage_slot.h"

namespace lomberhal::testing {

inline std::unique_ptr<career::Player> PlayerAt(const std::filesystem::path& data, const std::optional<Season>& prepared,
                                                int width, int height, const std::filesystem::path& shots) {
  if (prepared) {
    FilePreferences file(data / "preferences.json");
    EXPECT_TRUE(WriteSlot(file, *prepared));
  }
  career::PlayerOptions o;
  o.width = width;
  o.height = height;
  o.dataDir = data;
  o.assetsDir = LOMBERHAL_ASSETS_DIR;
  o.shotsDir = shots;
  auto player = std::make_unique<career::Player>(o);
  player->Key(engine::Key::Return);  // "Spelen"
  return player;
}

}  // namespace lomberhal::testing
