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

// The three counts at one moment; the difference of two is what happened between.
struct Allocations {
  std::uint64_t news = 0, mallocs = 0, windowMallocs = 0;
  static Allocations Now() { return {AllocationCount(), MallocCount(), WindowSystemMallocCount()}; }
  Allocations operator-(const Allocations& o) const {
    return {news - o.news, mallocs - o.mallocs, windowMallocs - o.windowMallocs};
  }
};

// What the steps of a benchmark loop allocate together, counted from the
// first step's start to the last step's end: the benchmark library's own
// work as its loop starts and ends stays out.
template <class State, class Step>
Allocations CountedSteps(State& state, Step&& step) {
  Allocations first, last;
  bool started = false;
  for (auto _ : state) {
    if (!started) {
      first = Allocations::Now();
      started = true;
    }
    step();
    last = Allocations::Now();
  }
  return last - first;
}

}  // namespace lomberhal::bench
