// The band's loop at a concert (the production stage plays it).
#include "garage/world/live_music.h"

#include <algorithm>
#include <cmath>

namespace lomberhal {

float BandLoop::Sample(int i) {
  constexpr double NoteSeconds = 0.42;
  constexpr double Tau = 6.283185307179586;
  const double t = static_cast<double>(i) / Rate;
  // Sample 9261 falls at t = 0.42, so it opens note 1 with f = 0. The cap keeps an index at or
  // past the loop's end on the last note instead of reading beyond Melody.
  const int n = std::min(static_cast<int>(std::floor(t / NoteSeconds)), static_cast<int>(Melody.size()) - 1);
  const double f = t - NoteSeconds * n;
  // Equal temperament around 69 = 440 Hz: the first entry, 57, is twelve semitones lower and gives
  // 220 Hz.
  const double pitch = 440.0 * std::pow(2.0, (Melody[static_cast<std::size_t>(n)] - 69) / 12.0);
  // Phase runs on f, not t, so each note starts at zero.
  const double angle = Tau * pitch * f;
  // A quick attack, a plucked decay, a little second harmonic.
  const double value =
      std::exp(-8.0 * f) * std::min(1.0, 110.0 * f) * (0.35 * std::sin(angle) + 0.12 * std::sin(2.0 * angle));
  return static_cast<float>(value);
}

std::shared_ptr<engine::AudioClip> BandLoop::Synthesise() {
  auto clip = engine::MakeClip("Liveband", Samples, 1, Rate);
  for (int i = 0; i < Samples; ++i) clip->samples[static_cast<std::size_t>(i)] = Sample(i);
  return clip;
}

BandLoopMaker::BandLoopMaker() : clip(engine::MakeClip("Liveband", BandLoop::Samples, 1, BandLoop::Rate)) {}

void BandLoopMaker::Step(int samples) {
  // A negative count adds nothing, and the end never passes the clip's length.
  const int end = std::min(BandLoop::Samples, made + std::max(samples, 0));
  for (; made < end; ++made) clip->samples[static_cast<std::size_t>(made)] = BandLoop::Sample(made);
}

std::shared_ptr<const engine::AudioClip> BandLoopMaker::Clip() {
  // Asking for the full length finishes the loop from any point, because Step stops at the end.
  Step(BandLoop::Samples);
  return clip;
}

}  // namespace lomberhal
