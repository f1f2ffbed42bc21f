#pragma once

namespace bench {

/// Heap allocations made through operator new since the benchmark binary started.
long AllocationCount();

}  // namespace bench
