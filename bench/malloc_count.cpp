// Every malloc, calloc, realloc and aligned allocation of the benchmark
// program is counted per thread, SDL's and the fonts' included: the program
// defines the C allocator's entry points itself and hands each call on to
// glibc's own. What happens inside the window system's calls
// (window_system_count.cpp) is counted apart.

#include <cstddef>
#include <cstdint>

#include "allocation_count.h"

#if defined(__GLIBC__)
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {
// Initial-exec thread locals of the program itself: reading them allocates nothing.
thread_local std::uint64_t t_mallocs = 0;
thread_local std::uint64_t t_windowMallocs = 0;
thread_local int t_inWindowSystem = 0;

inline void Count() {
  if (t_inWindowSystem > 0)
    ++t_windowMallocs;
  else
    ++t_mallocs;
}
}  // namespace

extern "C" {
void* malloc(std::size_t size) {
  Count();
  return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
  Count();
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
  Count();
  return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
void* memalign(std::size_t alignment, std::size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  Count();
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return 22;  // EINVAL
  void* p = __libc_memalign(alignment, size);
  if (p == nullptr) return 12;  // ENOMEM
  *out = p;
  return 0;
}
}

void lomberhal::bench::EnterWindowSystem() { ++t_inWindowSystem; }
void lomberhal::bench::LeaveWindowSystem() { --t_inWindowSystem; }
std::uint64_t lomberhal::bench::MallocCount() { return t_mallocs; }
std::uint64_t lomberhal::bench::WindowSystemMallocCount() { return t_windowMallocs; }
bool lomberhal::bench::MallocsCounted() { return true; }
#else
void lomberhal::bench::EnterWindowSystem() {}
void lomberhal::bench::LeaveWindowSystem() {}
std::uint64_t lomberhal::bench::MallocCount() { return 0; }
std::uint64_t lomberhal::bench::WindowSystemMallocCount() { return 0; }
bool lomberhal::bench::MallocsCounted() { return false; }
#endif
