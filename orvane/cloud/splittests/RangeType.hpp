#pragma once
#include <cstdint>

#include "engine/data/Fields.hpp"

namespace orvane::cloud {

// How a number range decides: by its bounds, by a list of exact numbers, or
// by the remainder of a division.
enum class RangeType : std::uint8_t { Range, Exact, Modulo };
ENGINE_ENUM(RangeType, Range, Exact, Modulo)

}  // namespace orvane::cloud
