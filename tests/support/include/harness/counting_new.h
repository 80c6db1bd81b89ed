#pragma once
// Counts every C++ allocation of the test program that includes it, by replacing the global
// operator new and delete. Include it from exactly one source file, and only in a program whose
// every test accepts the count (the steady-state programs of their own). SDL's own (C)
// allocations are not seen.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace harness {

inline std::atomic<long> g_allocationCount{0};

// Allocations so far; a steady frame is one that leaves it where it was.
inline long Allocations() { return g_allocationCount.load(); }

}  // namespace harness

// Every plain form is replaced, so allocation and release always pair up (the sanitizer checks).
void* operator new(std::size_t size) {
  ++harness::g_allocationCount;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++harness::g_allocationCount;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
