#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/teams/TeamSpawnController.hpp"

namespace orvane::gralmok {

class CoopSpawnerArea;

// The cooperative team spawner: each character of the team respawns at its
// own checkpoint, which starts at the default spawner and moves to a spawner
// of every checkpoint area the character walks into.
class CoopSpawnController : public TeamSpawnController {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Back to the default spawner, spawned there now.
  void ForceSpawn(common::CharacterCache* character) override;
  // The character's checkpoint, or null when it has none here.
  gralmok::SpawnController* CheckpointOf(const common::CharacterCache* character) const;

  std::vector<engine::Ref<CoopSpawnerArea>> spawnerAreas;
  engine::Ref<gralmok::SpawnController> defaultSpawnController;

 protected:
  void ApplyTeam(common::CharacterCache* character, Team characterTeam) override;

 private:
  void OnSpawnerAreaEntered(CoopSpawnerArea* area, common::CharacterCache* character);

  std::unordered_map<const common::CharacterCache*, engine::Ref<gralmok::SpawnController>>
      playerSpawnControllers_;

  ENGINE_FIELDS_WITH_BASE(CoopSpawnController, TeamSpawnController, spawnerAreas, defaultSpawnController)
};

}  // namespace orvane::gralmok
