#pragma once
#include <cstdint>

#include "engine/data/Fields.hpp"

namespace orvane::common {

// An animal's gait on the navigation mesh.
enum class NPCMovementType : std::int32_t { Walk = 0, Run = 1 };
ENGINE_ENUM(NPCMovementType, Walk, Run)

}  // namespace orvane::common
