// The player's settings through the preferences file: written, read after a
// restart, and a hostile value (out of range, not a number) read as the
// default without losing the others or the season's own keys.
#include "store/player_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/temp_folder.h"
#include "garage/memory_preferences.h"

namespace lomberhal {
namespace {

using testing::MemoryPreferences;

TEST(PlayerSettings, SurviveARestartOfThePreferences) {
  testing::TempFolder folder("lomberhal-settings");
  const auto dir = folder.Path();
  const PlayerSettings chosen{35, true, 150};
  {
    FilePreferences preferences(dir / "preferences.json");
    preferences.SetString("Lomberhal.Garage.v1", "{}");
    WritePlayerSettings(preferences, chosen);
    ASSERT_TRUE(preferences.Flush());
  }
  FilePreferences again(dir / "preferences.json");
  EXPECT_EQ(ReadPlayerSettings(again), chosen);
  EXPECT_EQ(ReadPlayerSettings(again).MasterVolume(), 0.0f);
  EXPECT_EQ(again.GetString("Lomberhal.Garage.v1"), "{}");
}

TEST(PlayerSettings, AHostileValueGivesItsDefaultAndKeepsTheRest) {
  struct Case {
    const char* what;
    int volume, muted, textSize;  // stored as integers
    const char* volumeText;       // or, when set, the volume stored as a text
    PlayerSettings read;
  };
  const Case cases[] = {
      {"all sound", 70, 0, 125, nullptr, {70, false, 125}},
      {"volume above 100", 101, 1, 125, nullptr, {100, true, 125}},
      {"volume below 0", -1, 0, 100, nullptr, {100, false, 100}},
      {"muted neither 0 nor 1", 40, 2, 150, nullptr, {40, false, 150}},
      {"a text size not offered", 40, 0, 130, nullptr, {40, false, 100}},
      {"the volume as a text", 0, 1, 150, "loud", {100, true, 150}},
  };
  for (const Case& c : cases) {
    MemoryPreferences preferences;
    if (c.volumeText)
      preferences.SetString(kVolumeKey, c.volumeText);
    else
      preferences.SetInt(kVolumeKey, c.volume);
    preferences.SetInt(kMutedKey, c.muted);
    preferences.SetInt(kTextSizeKey, c.textSize);
    preferences.SetInt("Lomberhal.Schermstand", 1);
    EXPECT_EQ(ReadPlayerSettings(preferences), c.read) << c.what;
    EXPECT_EQ(preferences.GetInt("Lomberhal.Schermstand"), 1) << c.what;
  }
  EXPECT_FLOAT_EQ((PlayerSettings{40, false, 100}).MasterVolume(), 0.4f);
}

}  // namespace
}  // namespace lomberhal
