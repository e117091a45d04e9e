#pragma once
#include <string_view>

namespace orvane::quality {

// Bus events for previewing spawned objects in an authoring tool.
struct UtilsMessages {
  static constexpr std::string_view PREVIEW_SPAWN_OBJECTS = "preview_spawnObjects";
  static constexpr std::string_view PREVIEW_DESPAWN_OBJECTS = "preview_despawnObjects";
};

}  // namespace orvane::quality
