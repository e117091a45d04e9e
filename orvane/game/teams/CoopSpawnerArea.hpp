#pragma once
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/physics/ContactHandler.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

class SpawnController;

// A checkpoint area: tells who walks into its trigger volume and offers its
// spawners as the next respawn point.
class CoopSpawnerArea : public engine::Component, public engine::ContactHandler {
 public:
  // One of the area's spawners at random; null when it lists none.
  gralmok::SpawnController* GetRandomSpawnController();

  void OnTriggerEnter(engine::Collider& other) override;

  engine::Callbacks<CoopSpawnerArea*, common::CharacterCache*> CharacterEntered;

  std::vector<engine::Ref<gralmok::SpawnController>> spawnControllers;

  ENGINE_FIELDS(CoopSpawnerArea, spawnControllers)
};

}  // namespace orvane::gralmok
