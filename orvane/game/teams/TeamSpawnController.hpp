#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/config/Team.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

class SpawnController;

// Binds the spawner on its object to one team: every player character of the
// team is registered with it and spawned there the first time; characters
// of other teams are taken off it.
class TeamSpawnController : public engine::Component {
 public:
  Team GetTeam() const { return team; }
  gralmok::SpawnController* GetSpawnController() const { return spawnController_.Get(); }

  // Spawns a character of this team here now, registered or not.
  virtual void ForceSpawn(common::CharacterCache* character);
  void ApplyTeamsToAllPlayers();

  void OnCreate() override;
  void OnEnable() override { SubscribeEvents(); }
  void OnDisable() override { UnsubscribeEvents(); }

  Team team = Team::none;

 protected:
  // Brings one character's registration in line with its team.
  virtual void ApplyTeam(common::CharacterCache* character, Team characterTeam);
  void SubscribeEvents();
  void UnsubscribeEvents();

  engine::Ref<gralmok::SpawnController> spawnController_;

 private:
  void OnPlayerCacheChanged(common::CharacterCache* character);
  void OnTeamsChanged() { ApplyTeamsToAllPlayers(); }

  ENGINE_FIELDS(TeamSpawnController, team)
};

}  // namespace orvane::gralmok
