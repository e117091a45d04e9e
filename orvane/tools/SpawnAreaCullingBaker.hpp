#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "orvane/game/animals/SpawnAreaCullingData.hpp"

namespace orvane::gralmok {

// Bakes the spawn-area culling data of a map. For each square field, an
// area goes into `unculled` when every point of it is within range from
// every point of the field, into `overlapping` when only some are, and into
// neither when none is; the bounds are the raw bounds grown to whole fields.
struct SpawnAreaCullingBaker {
  struct Area {
    std::int32_t id = 0;
    std::int32_t tier = 0;
    glm::vec2 center{0.0f};  // world x and z
    float radius = 0.0f;
  };

  static std::shared_ptr<SpawnAreaCullingData> Bake(const SpawnAreaCullingPreset& preset,
                                                    const CullingBounds& rawBounds,
                                                    const std::vector<Area>& areas);
};

}  // namespace orvane::gralmok
