/*
 * Keeps the SpawnController on the same object in step with team membership. While the component
 * is enabled, registry events bring a single character to ApplyTeam, and TeamsChanged sends every
 * player character through it. ApplyTeam compares the character's team with this component's own
 * and registers or unregisters it with the spawner. ForceSpawn goes around the registration and
 * checks only the team.
 */
#include "orvane/game/teams/TeamSpawnController.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/teams/TeamManager.hpp"
#include "orvane/network/connection/TeamProperty.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeamSpawnController);
ENGINE_TYPE(TeamSpawnController);

void TeamSpawnController::OnCreate() {
  spawnController_ =
      engine::Ref<gralmok::SpawnController>(GetObject().GetComponent<gralmok::SpawnController>());
}

void TeamSpawnController::ApplyTeam(common::CharacterCache* character, Team characterTeam) {
  gralmok::SpawnController* spawner = spawnController_.Get();
  if (!spawner || !character) return;
  if (characterTeam == team) {
    // Spawning hangs on RegisterPlayer returning true; on false the character stays where it is,
    // so passes repeated by TeamsChanged can go through here.
    if (spawner->RegisterPlayer(character)) spawner->Spawn(character);
  } else {
    spawner->UnregisterPlayer(character);
  }
}

void TeamSpawnController::ForceSpawn(common::CharacterCache* character) {
  gralmok::SpawnController* spawner = spawnController_.Get();
  // Leaves the registration untouched; a character of another team is ignored.
  if (spawner && character && network::TeamProperty::GetTeam(character) == team) spawner->Spawn(character);
}

void TeamSpawnController::ApplyTeamsToAllPlayers() {
  // A spawn may change the registry; walk a copy.
  const std::vector<common::CharacterCache*> players = common::CharacterCaches::Instance()->PlayerCaches();
  for (common::CharacterCache* character : players)
    ApplyTeam(character, network::TeamProperty::GetTeam(character));
}

void TeamSpawnController::OnPlayerCacheChanged(common::CharacterCache* character) {
  ApplyTeam(character, network::TeamProperty::GetTeam(character));
}

void TeamSpawnController::SubscribeEvents() {
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  caches->OnPlayerCacheAdded.Add(this, &TeamSpawnController::OnPlayerCacheChanged);
  caches->OnPlayerCacheRemoved.Add(this, &TeamSpawnController::OnPlayerCacheChanged);
  TeamManager::Instance()->TeamsChanged.Add(this, &TeamSpawnController::OnTeamsChanged);
}

void TeamSpawnController::UnsubscribeEvents() {
  // The instance checks keep a disable during teardown from asking for a singleton that is already
  // gone.
  if (common::CharacterCaches::hasInstance()) {
    common::CharacterCaches::Instance()->OnPlayerCacheAdded.RemoveOwner(this);
    common::CharacterCaches::Instance()->OnPlayerCacheRemoved.RemoveOwner(this);
  }
  if (TeamManager::hasInstance()) TeamManager::Instance()->TeamsChanged.RemoveOwner(this);
}

}  // namespace orvane::gralmok
