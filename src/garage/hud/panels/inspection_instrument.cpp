// The instrument's formulas: a moving signal with drop-outs for a damaged
// speaker, a running glow along the LED segments.
#include "garage/hud/panels/inspection_instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lomberhal::instrument {

double Phase(double elapsed) { return elapsed >= 0.0 && elapsed < AnimatedSeconds ? elapsed * 12.0 : 0.0; }

float BarHeight(int k, double phase, bool defect) {
  // A damaged speaker drops out on two bars of every five.
  if (defect && k % 5 < 2) return 5.42f;
  const double envelope = 0.62 * std::sin((k + 1) * std::numbers::pi / 28.0) + 0.38;
  return static_cast<float>(std::abs(std::sin(phase + 0.56 * k)) * envelope * 22.0 + 3.0);
}

float LedBrightness(int k, double phase) {
  if (phase == 0.0) return 1.0f;
  return static_cast<float>(std::clamp(0.33 * std::sin(phase - 0.75 * k) + 0.67, 0.0, 1.0));
}

}  // namespace lomberhal::instrument
