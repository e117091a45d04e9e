#pragma once
#include <cstdint>

#include "engine/data/Fields.hpp"

namespace orvane::cloud {

// How a number range decides: by its bounds, by a list of exact numbers, or
// by the remainder of a division. Stored as a 32-bit number; a document may
// name a value outside the three, which then contains nothing.
enum class RangeType : std::int32_t { Range, Exact, Modulo };
ENGINE_ENUM(RangeType, Range, Exact, Modulo)

}  // namespace orvane::cloud
