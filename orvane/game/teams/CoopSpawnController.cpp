/*
 * Keeps a map from each character of its team to the spawner that is its checkpoint. ApplyTeam
 * adds or removes the entry, walking into a listed area moves it, and ForceSpawn sets it back to
 * the starting spawner. Before an entry is replaced or erased, the character is unregistered from
 * the old spawner if that still exists.
 */
#include "orvane/game/teams/CoopSpawnController.hpp"

#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/teams/CoopSpawnerArea.hpp"
#include "orvane/network/connection/TeamProperty.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CoopSpawnController);
ENGINE_TYPE(CoopSpawnController);

void CoopSpawnController::OnCreate() { spawnController_ = defaultSpawnController; }

void CoopSpawnController::OnEnable() {
  for (const auto& area : spawnerAreas)
    if (CoopSpawnerArea* a = area.Get())
      a->CharacterEntered.Add(this, &CoopSpawnController::OnSpawnerAreaEntered);
  SubscribeEvents();
}

void CoopSpawnController::OnDisable() {
  UnsubscribeEvents();
  // Undoes the subscriptions of OnEnable, so enabling again does not make one entry into an area
  // count twice.
  for (const auto& area : spawnerAreas)
    if (CoopSpawnerArea* a = area.Get()) a->CharacterEntered.RemoveOwner(this);
}

gralmok::SpawnController* CoopSpawnController::CheckpointOf(const common::CharacterCache* character) const {
  auto it = playerSpawnControllers_.find(character);
  return it == playerSpawnControllers_.end() ? nullptr : it->second.Get();
}

void CoopSpawnController::ApplyTeam(common::CharacterCache* character, Team characterTeam) {
  if (!character) return;
  auto it = playerSpawnControllers_.find(character);
  // A character now in another team loses its entry; one that never had an entry needs nothing.
  if (characterTeam != team) {
    if (it == playerSpawnControllers_.end()) return;
    if (gralmok::SpawnController* current = it->second.Get()) current->UnregisterPlayer(character);
    playerSpawnControllers_.erase(it);
    return;
  }
  // An existing entry is kept, so a repeated call for the same team does not move the checkpoint
  // back to the default.
  if (it == playerSpawnControllers_.end())
    it = playerSpawnControllers_.emplace(character, defaultSpawnController).first;
  // The spawn depends on RegisterPlayer returning true; otherwise the character is left where it
  // is.
  if (gralmok::SpawnController* current = it->second.Get())
    if (current->RegisterPlayer(character)) current->Spawn(character);
}

void CoopSpawnController::OnSpawnerAreaEntered(CoopSpawnerArea* area, common::CharacterCache* character) {
  auto it = playerSpawnControllers_.find(character);
  // A character without an entry here, such as one of another team, does not take a checkpoint by
  // walking in.
  if (it == playerSpawnControllers_.end() || !area) return;
  gralmok::SpawnController* next = area->GetRandomSpawnController();
  if (!next) return;  // an area without spawners keeps the checkpoint as it was
  if (gralmok::SpawnController* current = it->second.Get()) current->UnregisterPlayer(character);
  it->second = engine::Ref<gralmok::SpawnController>(next);
  // No Spawn call follows: walking into an area changes the checkpoint and does not move the
  // character.
  next->RegisterPlayer(character);
}

void CoopSpawnController::ForceSpawn(common::CharacterCache* character) {
  if (!character || network::TeamProperty::GetTeam(character) != team) return;
  auto it = playerSpawnControllers_.find(character);
  if (it != playerSpawnControllers_.end()) {
    if (gralmok::SpawnController* current = it->second.Get()) current->UnregisterPlayer(character);
    it->second = spawnController_;
  } else {
    it = playerSpawnControllers_.emplace(character, spawnController_).first;
  }
  if (gralmok::SpawnController* spawner = it->second.Get()) spawner->Spawn(character);
}

}  // namespace orvane::gralmok
