#pragma once
// Counts every heap allocation of the program that includes it: C++ new and C malloc alike,
// SDL's and the other libraries' included. The program defines malloc, calloc, realloc and the
// aligned forms itself, which the dynamic linker prefers over the C library's, and hands each
// call on to glibc. Include it from exactly one source file of a program of its own.
//
// The sanitizers bring their own allocator, which this would bypass: there kCountsEveryMalloc is
// false, nothing is replaced and the count stays at zero (tests skip).
#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define HP_COUNTING_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define HP_COUNTING_MALLOC 0
#endif
#endif
#ifndef HP_COUNTING_MALLOC
#define HP_COUNTING_MALLOC 1
#endif

namespace harness {

inline constexpr bool kCountsEveryMalloc = HP_COUNTING_MALLOC != 0;
inline std::atomic<long> g_mallocCount{0};

// Allocations so far, every kind; a steady frame is one that leaves it where it was.
inline long Mallocs() { return g_mallocCount.load(std::memory_order_relaxed); }

}  // namespace harness

#if HP_COUNTING_MALLOC
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);

void* malloc(std::size_t size) noexcept {
  harness::g_mallocCount.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  harness::g_mallocCount.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
  harness::g_mallocCount.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
  harness::g_mallocCount.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept { return memalign(alignment, size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  void* p = memalign(alignment, size);
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
}
#endif
