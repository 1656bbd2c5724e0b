// The player's own settings, kept in the preferences beside the season's
// keys and shared by both front-ends: the sound's volume and mute, and the
// garage's text size. A value no setting can have reads as its default and
// is written over at the next change; the other keys stay as they are.
#pragma once

#include <cstdint>
#include <string_view>

#include "store/garage_slot.h"

namespace lomberhal {

struct PlayerSettings {
  static constexpr std::int32_t TextSizes[] = {100, 125, 150};

  std::int32_t Volume = 100;  // percent, 0 to 100
  bool Muted = false;
  std::int32_t TextSize = 100;  // percent: one of TextSizes

  // The mixer's master volume these settings give (0 when muted).
  float MasterVolume() const { return Muted ? 0.0f : static_cast<float>(Volume) / 100.0f; }
  friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

inline constexpr std::string_view kVolumeKey = "Lomberhal.Geluid";
inline constexpr std::string_view kMutedKey = "Lomberhal.Geluid.Uit";
inline constexpr std::string_view kTextSizeKey = "Lomberhal.Tekstgrootte";

PlayerSettings ReadPlayerSettings(const PreferenceStore& preferences);
void WritePlayerSettings(PreferenceStore& preferences, const PlayerSettings& settings);

}  // namespace lomberhal
