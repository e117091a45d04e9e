#pragma once
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/animals/VirtualNPCPack.hpp"

namespace orvane::gralmok {

class NPCSpawnArea;

// Keeps the wanted number of packs alive per tier: new packs go only into
// free areas no player is near (others wait, retried every frame), and a
// pack whose members all died is replaced in another area of its tier after
// a delay, then released with its area.
class NPCSpawnManager : public common::SingletonBehaviour<NPCSpawnManager> {
 public:
  NPCSpawnManager() = default;
  NPCSpawnManager(const NPCSpawnManager& o)
      : SingletonBehaviour(o), respawnDelay(o.respawnDelay), minDistanceFromSpawn(o.minDistanceFromSpawn) {}
  NPCSpawnManager& operator=(const NPCSpawnManager& o) {
    respawnDelay = o.respawnDelay;
    minDistanceFromSpawn = o.minDistanceFromSpawn;
    return *this;
  }

  virtual void InitializeAreas() { initialized_ = true; }
  virtual VirtualNPCPackPtr AcquirePackFor(const NPCSpawnArea& area);

  void SpawnMissingPacks();
  // Attaches the pack (which scatters it) and marks the area occupied; a
  // pack the area still held is released first.
  void Spawn(NPCSpawnArea* area, VirtualNPCPackPtr pack);
  // Detaches the area's pack, announces it and gives it back to the pool;
  // the area is free again.
  void ReleasePack(NPCSpawnArea* area);

  bool Initialized() const { return initialized_; }
  bool respawnEnabled() const { return respawnEnabled_; }
  // Switching it off drops the waiting areas from every list.
  void SetRespawnEnabled(bool enabled);

  int TargetPackCount(int tier) const;
  const std::vector<NPCSpawnArea*>& OccupiedAreas(int tier) const;
  const std::vector<NPCSpawnArea*>& FreeAreas(int tier) const;
  const std::vector<NPCSpawnArea*>& PendingAreas() const { return pendingAreas_; }

  void OnFrame() override;

  float respawnDelay = 10.0f;
  float minDistanceFromSpawn = 20.0f;

  engine::Callbacks<NPCSpawnArea*> OnPackSpawned;
  // Before the pack goes back to the pool.
  engine::Callbacks<VirtualNPCPack*> OnPackReleased;

 protected:
  // Areas of the free lists that hold a pack already (one received before
  // the areas were set up) count as occupied.
  void AdoptSpawnedPacks();

  std::vector<int> targetPackCounts_;
  std::vector<std::vector<NPCSpawnArea*>> occupiedAreas_;
  std::vector<std::vector<NPCSpawnArea*>> freeAreas_;
  bool initialized_ = false;

 private:
  void TrySpawn(NPCSpawnArea* area);
  NPCSpawnArea* TakeFreeArea(int tier);
  void RetryPendingAreas();
  void OnAreaPackDead(NPCSpawnArea* area);
  engine::Routine Respawn(engine::Ref<NPCSpawnArea> area, std::weak_ptr<VirtualNPCPack> dead);
  void StopListening(NPCSpawnArea* area);
  bool ValidTier(int tier) const { return tier >= 0 && static_cast<std::size_t>(tier) < freeAreas_.size(); }

  std::vector<NPCSpawnArea*> pendingAreas_;
  bool respawnEnabled_ = false;
  std::vector<std::pair<NPCSpawnArea*, engine::CallbackId>> deadIds_;

  ENGINE_FIELDS(NPCSpawnManager, respawnDelay, minDistanceFromSpawn)
};

}  // namespace orvane::gralmok
