// Each ring is 0.23 s of 660 Hz over 880 Hz with a quick fade in and a
// softer fade out, so that it clicks neither at its start nor at its end;
// the second ring follows at 0.34 s, and the rest of the loop is quiet.
#include "garage/world/ringtone.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace lomberhal::ringtone {

namespace {
constexpr double Tau = 6.283185307179586;
constexpr double RingSeconds = 0.23;
constexpr double SecondRing = 0.34;
}  // namespace

float Sample(int i) {
  const double t = static_cast<double>(i) / Rate;
  const double b = t < 0.25 ? t : t - SecondRing;  // time inside its ring
  if (b < 0.0 || b > RingSeconds) return 0.0f;
  const double tone = 0.11 * std::sin(Tau * 660.0 * t) + 0.08 * std::sin(Tau * 880.0 * t);
  const double fadeIn = std::clamp(90.0 * b, 0.0, 1.0);
  const double fadeOut = std::clamp(35.0 * (RingSeconds - b), 0.0, 1.0);
  return static_cast<float>(tone * fadeIn * fadeOut);
}

std::shared_ptr<engine::AudioClip> Synthesise() {
  auto clip = engine::MakeClip(std::string(Name), Samples, 1, Rate);
  for (int i = 0; i < Samples; ++i) clip->samples[static_cast<std::size_t>(i)] = Sample(i);
  return clip;
}

}  // namespace lomberhal::ringtone
