// What the benchmark program allocates: every operator new (engine_bench.cpp
// replaces them for the whole program) and every malloc, calloc, realloc and
// aligned allocation of the calling thread, SDL's and the system libraries'
// included (malloc_count.cpp), with those inside the window system's calls
// (event pumping, present; window_system_count.cpp) counted apart. So any
// benchmark can tell what a steady frame allocates.
#pragma once

#include <cstdint>

namespace lomberhal::bench {

// operator new calls since the program started.
std::uint64_t AllocationCount();

// C allocator calls of this thread outside the window system's calls, and
// inside them; both 0 where the allocator cannot be counted.
std::uint64_t MallocCount();
std::uint64_t WindowSystemMallocCount();
bool MallocsCounted();

// Around a call into the window system.
void EnterWindowSystem();
void LeaveWindowSystem();

// What a stretch of frames allocated, per frame.
struct FrameAllocations {
  std::uint64_t news = AllocationCount();
  std::uint64_t mallocs = MallocCount();
  std::uint64_t windowMallocs = WindowSystemMallocCount();

  double NewsPer(double frames) const { return static_cast<double>(AllocationCount() - news) / frames; }
  double MallocsPer(double frames) const { return static_cast<double>(MallocCount() - mallocs) / frames; }
  double WindowMallocsPer(double frames) const {
    return static_cast<double>(WindowSystemMallocCount() - windowMallocs) / frames;
  }
};

}  // namespace lomberhal::bench
