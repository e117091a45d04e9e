#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::network {

// Why the local participant last left (or is leaving) a room.
enum class LeaveRoomReason : int { Intentional = 0, FocusLost = 1, Error = 2 };
ENGINE_ENUM(LeaveRoomReason, Intentional, FocusLost, Error)

}  // namespace orvane::network
