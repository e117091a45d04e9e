// The replacements pair malloc with free; the compiler cannot see that
// through the replaced operators and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "bench/support/AllocationCounter.hpp"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
// Goes up with each call of operator new and never down on a free, so the difference of two reads
// is allocations made, not blocks still held.
std::atomic<std::uint64_t> gAllocations{0};
std::atomic<int> gToTrace{0};
thread_local bool tTracing = false;  // the backtrace itself may allocate

void TraceOne(std::size_t size) {
  tTracing = true;
  void* frames[32];
  const int n = backtrace(frames, 32);
  char head[64];
  const int len = std::snprintf(head, sizeof head, "allocation of %zu bytes:\n", size);
  if (len > 0) (void)!write(STDERR_FILENO, head, static_cast<std::size_t>(len));
  // Drops the innermost frame, the one that called backtrace. This variant writes to the
  // descriptor without calling malloc.
  backtrace_symbols_fd(frames + 1, n - 1, STDERR_FILENO);
  tTracing = false;
}
}  // namespace

namespace bench {
std::uint64_t Allocations() { return gAllocations.load(std::memory_order_relaxed); }

void TraceAllocations(int count) {
  void* warm[1];
  backtrace(warm, 1);  // loads the unwinder before anything is traced
  gToTrace.store(count, std::memory_order_relaxed);
}

void TraceAllocationsFromEnv() {
  if (const char* count = std::getenv("ORV_TRACE_ALLOCATIONS")) TraceAllocations(std::atoi(count));
}
}  // namespace bench

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // The plain load keeps the unarmed path to a read and stops the count from sinking on each
  // allocation. The subtraction then decides: if two threads both see 1, one gets 1 back and
  // traces, the other gets 0 and does not, and the -1 left behind reads as unarmed.
  if (!tTracing && gToTrace.load(std::memory_order_relaxed) > 0 &&
      gToTrace.fetch_sub(1, std::memory_order_relaxed) > 0)
    TraceOne(size);
  // malloc(0) may return null, which would look like a failure here, so an empty request takes one
  // byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
