#pragma once
#include <string_view>

#include "engine/data/Fields.hpp"

namespace orvane::common {

// The sounds of the user interface, one clip each in the sound configuration.
enum class GUISoundType {
  Button1 = 0,
  Button2 = 1,
  Button3 = 2,
  GemsReward = 3,
  PointsReward = 4,
  LevelUp = 5,
  AlphaIsCalling = 6,
  YouAreAlpha = 7
};
ENGINE_ENUM(GUISoundType, Button1, Button2, Button3, GemsReward, PointsReward, LevelUp, AlphaIsCalling,
            YouAreAlpha)

// The kind's own name, as logs show it.
inline std::string_view GUISoundTypeName(GUISoundType type) {
  for (const auto& entry : EngineEnumEntries(type))
    if (entry.value == type) return entry.name;
  return "?";
}

}  // namespace orvane::common
