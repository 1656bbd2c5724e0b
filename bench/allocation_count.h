// Every operator new of the benchmark program is counted (engine_bench.cpp
// replaces them for the whole program), so that any benchmark can tell what
// a steady frame allocates.
#pragma once

#include <cstdint>

namespace lomberhal::bench {

// operator new calls since the program started.
std::uint64_t AllocationCount();

}  // namespace lomberhal::bench
