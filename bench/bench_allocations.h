// What the benchmark program has allocated: every operator new call so far.
// The counting operators live with the engine's benchmark; any benchmark
// reads the count before and after its steady frames.
#pragma once

#include <cstdint>

namespace lomberhal::bench {
std::uint64_t NewCalls();
}  // namespace lomberhal::bench
