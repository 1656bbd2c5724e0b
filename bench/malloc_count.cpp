// The allocator of the benchmark program: the C library's own, with each
// call counted for the thread that makes it. glibc lets a program replace
// malloc, free, calloc and realloc (and the aligned forms) by defining them;
// its own versions stay reachable under their __libc_ names, so every block
// still comes from and goes back to the one heap.
#include "malloc_count.h"

#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* block);
}

namespace {
// In the program itself, so the thread's slot is reached without any call
// that could allocate.
thread_local std::uint64_t t_mallocs = 0;
}  // namespace

std::uint64_t lomberhal::bench::ThreadMallocCount() { return t_mallocs; }

extern "C" {

void* malloc(std::size_t size) {
  ++t_mallocs;
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
  ++t_mallocs;
  return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
  ++t_mallocs;
  return __libc_realloc(block, size);
}

void free(void* block) { __libc_free(block); }

void* memalign(std::size_t alignment, std::size_t size) {
  ++t_mallocs;
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
  ++t_mallocs;
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  ++t_mallocs;
  void* block = __libc_memalign(alignment, size);
  if (block == nullptr && size != 0) return ENOMEM;
  *out = block;
  return 0;
}

void* valloc(std::size_t size) {
  ++t_mallocs;
  return __libc_valloc(size);
}

void* pvalloc(std::size_t size) {
  ++t_mallocs;
  return __libc_pvalloc(size);
}

}  // extern "C"
