/*
 * Prepares the spawn areas tier by tier once the room's animal population is known, then lets the
 * master client fill them. OnCreate either starts this at once or waits for the difficulty
 * provider, whose tier count sizes the lists that InitializeAreas sets up.
 */
#include "orvane/game/animals/GameplayNPCSpawnManager.hpp"

#include <cmath>

#include "orvane/game/animals/GameDifficultyProvider.hpp"
#include "orvane/game/animals/IRoomSession.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GameplayNPCSpawnManager);
ENGINE_TYPE(GameplayNPCSpawnManager);

void GameplayNPCSpawnManager::OnCreate() {
  GameDifficultyProvider* difficulty = GameDifficultyProvider::Instance();
  // The provider announces itself only once, so a manager created afterwards would wait forever if
  // it only listened.
  if (difficulty->IsInitialized())
    InitializeAreas();
  else
    initializedId_ = difficulty->Initialized.Add([this] { InitializeAreas(); });
}

void GameplayNPCSpawnManager::OnDestroy() {
  // The callback holds a pointer to this manager and must not outlive it.
  if (GameDifficultyProvider::hasInstance())
    GameDifficultyProvider::Instance()->Initialized.Remove(initializedId_);
}

void GameplayNPCSpawnManager::InitializeAreas() {
  GameDifficultyProvider* difficulty = GameDifficultyProvider::Instance();
  const int tiers = difficulty->NpcTiers();
  targetPackCounts_.assign(static_cast<std::size_t>(tiers), 0);
  occupiedAreas_.assign(static_cast<std::size_t>(tiers), {});
  freeAreas_.assign(static_cast<std::size_t>(tiers), {});
  NPCSpawnAreaList* areas = NPCSpawnAreaList::Instance();
  for (int t = 0; t < tiers; ++t) {
    freeAreas_[t] = areas->GetSpawnAreasByTier(t);
    // Rounded down: 7 free areas at a proportion of 0.5 give a target of 3 packs, and a single
    // area gives none below a proportion of 1.
    targetPackCounts_[t] = static_cast<int>(
        std::floor(static_cast<float>(freeAreas_[t].size()) * difficulty->GetProportionsOnTier(t)));
  }
  AdoptSpawnedPacks();
  NPCSpawnManager::InitializeAreas();
  const IRoomSession* room = IRoomSession::Current();
  // Without a room, or on a client that isn't the master, the lists are ready but nothing is
  // spawned from here.
  if (fillWhenInitialized && room && room->IsMasterClient()) {
    SetRespawnEnabled(true);
    SpawnMissingPacks();
  }
}

}  // namespace orvane::gralmok
