#pragma once
#include <cstdint>

#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Order of the active in-house adverts: lower value first. Documents carry it
// as a number and may hold one outside the seven names; it then orders by
// that number.
enum class InHouseAdPriority : std::int32_t { Highest, VeryHigh, High, Medium, Low, VeryLow, Lowest };
ENGINE_ENUM(InHouseAdPriority, Highest, VeryHigh, High, Medium, Low, VeryLow, Lowest)

}  // namespace orvane::gralmok
