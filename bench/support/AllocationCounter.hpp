#pragma once
// Every allocation of a benchmark program goes through the counting global
// operator new of this library, so a benchmark can show that its steady
// state allocates nothing: read Allocations() before and after.
#include <cstdint>

namespace bench {

std::uint64_t Allocations();

}  // namespace bench
