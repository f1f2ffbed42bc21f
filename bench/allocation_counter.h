#pragma once

namespace bench {

/// Heap allocations the calling thread has made through operator new since it started.
long AllocationCount();

}  // namespace bench
