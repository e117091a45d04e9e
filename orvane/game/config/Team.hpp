#pragma once
#include <cstdint>

#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// A player's team; its number travels as the participant property "T".
enum class Team : std::uint8_t { none = 0, red = 1, blue = 2 };
ENGINE_ENUM(Team, none, red, blue)

}  // namespace orvane::gralmok
