// The neighbour's ringtone: two short double-tone rings at the start of a
// two-second loop, synthesised in code (mono, 16 kHz).
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio.h"

namespace lomberhal::ringtone {

inline constexpr std::string_view Name = "Oproep buurtborrel";
inline constexpr int Rate = 16000;      // samples per second
inline constexpr int Samples = 32000;   // one loop: two seconds

// Sample i of the loop (0 .. Samples − 1).
float Sample(int i);
// The whole loop as a clip; its maker owns it.
std::shared_ptr<engine::AudioClip> Synthesise();

}  // namespace lomberhal::ringtone
