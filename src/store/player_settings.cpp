// The player's settings in the preferences (player_settings.h).
#include "store/player_settings.h"

#include <algorithm>
#include <iterator>

namespace lomberhal {

// Each key is judged on its own, so an absent or out-of-range value leaves just that field at its
// default.
PlayerSettings ReadPlayerSettings(const PreferenceStore& preferences) {
  PlayerSettings s;
  if (const auto v = preferences.GetInt(kVolumeKey); v && *v >= 0 && *v <= 100) s.Volume = *v;
  // Only 0 and 1 count: a stored 2 leaves the sound on instead of muting it.
  if (const auto m = preferences.GetInt(kMutedKey); m && (*m == 0 || *m == 1)) s.Muted = *m == 1;
  if (const auto t = preferences.GetInt(kTextSizeKey);
      t && std::find(std::begin(PlayerSettings::TextSizes), std::end(PlayerSettings::TextSizes), *t) !=
               std::end(PlayerSettings::TextSizes))
    s.TextSize = *t;
  return s;
}

void WritePlayerSettings(PreferenceStore& preferences, const PlayerSettings& settings) {
  // Unclamped, a volume of -5 would be refused on reading and come back as the default 100;
  // clamped, it stays 0.
  preferences.SetInt(kVolumeKey, std::clamp(settings.Volume, 0, 100));
  preferences.SetInt(kMutedKey, settings.Muted ? 1 : 0);
  preferences.SetInt(kTextSizeKey, settings.TextSize);
}

}  // namespace lomberhal
