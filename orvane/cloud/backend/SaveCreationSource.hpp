#pragma once
#include "engine/core/World.hpp"

namespace orvane::cloud {

// Points the world's save creation clock at the backend's corrected time
// while cloud saving is on; otherwise, and before any backend answer, saves
// carry the device's local time.
void UseBackendTimeForSaveCreation(engine::World& world);

}  // namespace orvane::cloud
