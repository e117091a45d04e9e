#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Where the client stands in one stay in gameplay.
enum class GameplayStatus : int { Inactive = 0, Loading = 1, Active = 2, Unloading = 3 };
ENGINE_ENUM(GameplayStatus, Inactive, Loading, Active, Unloading)

}  // namespace orvane::gralmok
