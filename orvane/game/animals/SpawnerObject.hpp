#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/LayerSet.hpp"
#include "orvane/common/actions/ISpawnArea.hpp"

namespace orvane::gralmok {

// A spawn area: points are chosen at random within `spawnRadius` of it, at
// its own height raised by `spawnBaseYOffset`, away from colliders of the
// blocking layers. The animals' spawners and the team portals build on it.
class SpawnerObject : public engine::Component, public common::ISpawnArea {
 public:
  static constexpr int kTries = 10;

  // Up to ten random points; the first with no blocking collider within
  // minFreeSpaceRadius, else the area's own position raised by the offset.
  glm::vec3 GetSpawnPosition(float minFreeSpaceRadius) override;
  // The area's rotation, turned at random about the vertical when asked to.
  glm::quat GetSpawnRotation() override;

  float spawnRadius = 1.0f;
  bool rotateRandomlyOnSpawn = false;
  engine::LayerSet spawnBlockingLayers;
  float spawnBaseYOffset = 0.0f;

  ENGINE_FIELDS(SpawnerObject, spawnRadius, rotateRandomlyOnSpawn, spawnBlockingLayers, spawnBaseYOffset)
};

}  // namespace orvane::gralmok
