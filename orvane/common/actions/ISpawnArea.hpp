#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace orvane::common {

// What the teleport commands ask of a spawn area; the animals' spawn areas
// and the team portals are such areas.
class ISpawnArea {
 public:
  virtual ~ISpawnArea() = default;
  // A free point within the area, never failing: a fallback point when
  // every try is occupied.
  virtual glm::vec3 GetSpawnPosition(float minFreeSpaceRadius) = 0;
  virtual glm::quat GetSpawnRotation() = 0;
};

}  // namespace orvane::common
