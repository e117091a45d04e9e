#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/LayerSet.hpp"
#include "orvane/common/actions/ISpawnArea.hpp"

namespace orvane::gralmok {

// Base of every place that puts a character down: a free point within
// `spawnRadius` of it, at its own height raised by `spawnBaseYOffset`, away
// from colliders of `obstacleMask`, and a spawn rotation. Player spawn points
// and the team portals build on it; scenes place those, not the base.
class SpawnerObject : public engine::Component, public common::ISpawnArea {
 public:
  static constexpr int kTries = 10;

  // Up to ten random points; the first with no obstacle within
  // minFreeSpaceRadius, else the spawner's own position raised by the offset.
  glm::vec3 GetSpawnPosition(float minFreeSpaceRadius) override;
  // The spawner's rotation, turned at random about the vertical when asked to.
  glm::quat GetSpawnRotation() override;

  float spawnRadius = 1.0f;
  bool rotateRandomlyOnSpawn = false;
  engine::LayerSet obstacleMask;
  float spawnBaseYOffset = 0.0f;

 protected:
  SpawnerObject() = default;
  SpawnerObject(const SpawnerObject&) = default;
  SpawnerObject& operator=(const SpawnerObject&) = default;

  ENGINE_FIELDS(SpawnerObject, spawnRadius, rotateRandomlyOnSpawn, obstacleMask, spawnBaseYOffset)
};

}  // namespace orvane::gralmok
