#pragma once
// Every allocation of a benchmark program goes through the counting global
// operator new of this library, so a benchmark can show that its steady
// state allocates nothing: read Allocations() before and after.
#include <cstdint>

namespace bench {

std::uint64_t Allocations();

// Finding where a steady state allocates: the next `count` allocations each
// print a backtrace to stderr. Benchmarks arm it from the environment
// variable ORV_TRACE_ALLOCATIONS (a count) with TraceAllocationsFromEnv().
void TraceAllocations(int count);
void TraceAllocationsFromEnv();

}  // namespace bench
