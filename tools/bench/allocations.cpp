#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/bench.h"

namespace {

std::atomic<std::uint64_t> allocationCount;

}  // namespace

std::uint64_t AllocationCount() {
    return allocationCount;
}

// The standard library's array and no-throw forms end up in these.
void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
