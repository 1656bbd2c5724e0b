// Every malloc of the benchmark program is counted on the thread that makes
// it (malloc_count.cpp stands in for the C library's allocator and passes
// each call on), so that a frame's count holds the allocations inside SDL
// and the C library as well as the game's own, and none of another thread's.
#pragma once

#include <cstdint>

namespace lomberhal::bench {

// malloc, calloc, realloc and aligned allocations made by the calling
// thread since it started.
std::uint64_t ThreadMallocCount();

}  // namespace lomberhal::bench
