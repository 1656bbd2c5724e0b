// The test instrument's read-out as numbers: how far the animation is, how
// tall each bar of the audio signal stands and how bright each LED segment
// glows. The inspection panel draws from these; the tests check them alone.
#pragma once

namespace lomberhal::instrument {

inline constexpr int Bars = 27;
inline constexpr int Leds = 7;
// The segment a damaged LED spot leaves dark (the fifth, counted from 0).
inline constexpr int DarkLed = 4;
// Real seconds the read-out moves after a test; then it freezes.
inline constexpr double AnimatedSeconds = 1.2;

// The animation's phase `elapsed` real seconds after the test started.
double Phase(double elapsed);
// The height of bar k (0 to 26) of the audio signal.
float BarHeight(int k, double phase, bool defect);
// The glow of LED segment k, 0 (dark ink) to 1 (full mint).
float LedBrightness(int k, double phase);

}  // namespace lomberhal::instrument
