// Money and counts are 32-bit in the season, but a stored season can hold any
// value: sums are taken in 64 bits and brought back into range here.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lomberhal {

inline std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Adds to a stored counter without running past the 32-bit range.
inline void Bump(std::int32_t& counter, std::int64_t by = 1) { counter = Clamp32(std::int64_t{counter} + by); }

}  // namespace lomberhal
