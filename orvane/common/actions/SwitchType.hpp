#pragma once
#include <cstdint>

#include "engine/data/Fields.hpp"

namespace orvane::common {

// The direction of a switch command.
enum class SwitchType : std::int32_t { Enable = 0, Disable = 1 };
ENGINE_ENUM(SwitchType, Enable, Disable)

}  // namespace orvane::common
