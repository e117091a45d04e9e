#pragma once
// Heap allocations the process has made so far: the benchmark binary
// replaces the global operator new to count them.
#include <cstdint>

namespace benchalloc {
std::uint64_t Count();
}  // namespace benchalloc
