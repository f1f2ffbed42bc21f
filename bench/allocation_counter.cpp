// Counts heap allocations by replacing operator new/delete with malloc/free, for the benchmarks that
// check that a steady frame allocates nothing. Each thread counts its own: the frame runs on the
// calling thread, while picture, network and log workers allocate as they please beside it.
#include "bench/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local long t_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++t_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace bench {

long AllocationCount() {
    return t_allocations;
}

}  // namespace bench
