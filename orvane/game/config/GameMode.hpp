#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The game mode of a room; its number travels as the room property "C0".
enum class GameMode : int { none = 0, coop = 1, pvp = 2 };
ENGINE_ENUM(GameMode, none, coop, pvp)

}  // namespace orvane::gralmok
