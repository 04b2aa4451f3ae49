// Replaces the global operator new and delete to count allocations.
#include "bench/expressions/conta_allocazioni.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic so that allocations on any thread are counted; a relaxed increment is enough, since only
// the total is ever read.
std::atomic<long> allocazioni{0};
}  // namespace

long allocazioni_fatte() { return allocazioni.load(); }

void* operator new(std::size_t n) {
    allocazioni.fetch_add(1, std::memory_order_relaxed);
    // A zero-size request asks malloc for one byte, because malloc(0) may return null, and that
    // would throw.
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
