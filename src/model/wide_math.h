// Money and counts are 32-bit in the season, but a stored season can hold any
// value: sums are taken in 64 bits and brought back into range here, and
// per-item arrays are read without trusting their length.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace lomberhal {

inline std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Entry i of a per-item array, 0 when a damaged record holds fewer entries.
inline std::int32_t Entry(const std::vector<std::int32_t>& counts, std::int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= counts.size()) return 0;
  return counts[static_cast<std::size_t>(i)];
}

// Adds to a stored counter without running past the 32-bit range.
inline void Bump(std::int32_t& counter, std::int64_t by = 1) {
  counter = Clamp32(std::int64_t{counter} + by);
}

}  // namespace lomberhal
