// The seeded generator of the morning arrivals: a subtractive generator on
// signed 32-bit integers, so the same seed gives the same requests everywhere.
#pragma once

#include <array>
#include <cstdint>

namespace lomberhal {

class SeasonRandom {
 public:
  explicit SeasonRandom(std::int32_t seed);
  std::int32_t Draw();   // one raw draw in [0, 2147483647)
  double Sample();       // a draw scaled into [0, 1)
  std::int32_t Next(std::int32_t n);
  std::int32_t Next(std::int32_t a, std::int32_t b);

 private:
  std::array<std::int32_t, 56> state_{};
  std::int32_t inext_ = 0;
  std::int32_t inextp_ = 21;
};

}  // namespace lomberhal
