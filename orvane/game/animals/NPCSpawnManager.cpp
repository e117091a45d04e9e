/*
 * Moves spawn areas between free, pending and occupied lists so that each tier approaches its
 * target pack count. SpawnMissingPacks draws random free areas for TrySpawn, which fills them or
 * parks them as pending for OnFrame to retry. Spawn attaches a pack and listens for its death;
 * that death starts Respawn, which waits, tries another area of the tier and then has ReleasePack
 * free the old one. Nothing here sizes the per-tier vectors: they must have equal lengths, since
 * ValidTier tests freeAreas_ alone.
 */
#include "orvane/game/animals/NPCSpawnManager.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "orvane/game/animals/GameDifficultyProvider.hpp"
#include "orvane/game/animals/NPCPackFactory.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"
#include "orvane/game/animals/NPCSpawnRules.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(NPCSpawnManager);

namespace {
const std::vector<NPCSpawnArea*> kNoAreas;

void Erase(std::vector<NPCSpawnArea*>& list, NPCSpawnArea* area) {
  if (auto it = std::find(list.begin(), list.end(), area); it != list.end()) list.erase(it);
}
}  // namespace

VirtualNPCPackPtr NPCSpawnManager::AcquirePackFor(const NPCSpawnArea& area) {
  GameDifficultyProvider* difficulty = GameDifficultyProvider::Instance();
  return NPCPackFactory::Instance()->AcquirePack(area, difficulty->GetChampionRatio(),
                                                 difficulty->GetPlayersMaxProbabilityTier2(),
                                                 difficulty->GetPlayersMaxProbabilityTier3());
}

int NPCSpawnManager::TargetPackCount(int tier) const {
  return ValidTier(tier) ? targetPackCounts_[static_cast<std::size_t>(tier)] : 0;
}

const std::vector<NPCSpawnArea*>& NPCSpawnManager::OccupiedAreas(int tier) const {
  return ValidTier(tier) ? occupiedAreas_[static_cast<std::size_t>(tier)] : kNoAreas;
}

const std::vector<NPCSpawnArea*>& NPCSpawnManager::FreeAreas(int tier) const {
  return ValidTier(tier) ? freeAreas_[static_cast<std::size_t>(tier)] : kNoAreas;
}

// Removes the drawn area from the free list, so whoever calls this must place it in another list
// or put it back. Null for an unknown tier or when nothing is free.
NPCSpawnArea* NPCSpawnManager::TakeFreeArea(int tier) {
  if (!ValidTier(tier)) return nullptr;
  std::vector<NPCSpawnArea*>& free = freeAreas_[static_cast<std::size_t>(tier)];
  if (free.empty()) return nullptr;
  const float n = static_cast<float>(free.size());
  // The clamp covers a random value of exactly 1. With 4 free areas, 0.6 gives 2.4 and so index 2,
  // while 1.0 gives 4.0, which is cut to 3.
  const auto index =
      static_cast<std::size_t>(std::clamp(engine::World::Get().GetRandom().Value() * n, 0.0f, n - 1.0f));
  NPCSpawnArea* area = free[index];
  free.erase(free.begin() + static_cast<std::ptrdiff_t>(index));
  return area;
}

// Expects an area that is on no free list: either just drawn by TakeFreeArea or already pending.
// Null is ignored, so a failed draw can be passed straight in.
void NPCSpawnManager::TrySpawn(NPCSpawnArea* area) {
  if (!area) return;
  if (NPCSpawnRules::CanSpawnIn(*area, minDistanceFromSpawn)) {
    Erase(pendingAreas_, area);
    if (VirtualNPCPackPtr pack = AcquirePackFor(*area)) {
      Spawn(area, std::move(pack));
    } else if (NPCPackFactory::Instance()->OutOfRecords() && ValidTier(area->Tier())) {
      // Refused for want of records only: the area stays free for later.
      std::vector<NPCSpawnArea*>& free = freeAreas_[area->Tier()];
      if (std::find(free.begin(), free.end(), area) == free.end()) free.push_back(area);
    }
    // Any other area no pack can be made for stays out of every list.
    return;
  }
  // A retried area is still in the list, so the search keeps it from being queued again on every
  // frame.
  if (std::find(pendingAreas_.begin(), pendingAreas_.end(), area) == pendingAreas_.end())
    pendingAreas_.push_back(area);
}

void NPCSpawnManager::Spawn(NPCSpawnArea* area, VirtualNPCPackPtr pack) {
  if (!area) return;
  // Releasing the old pack puts the area back on the free list and drops its death listener, so
  // this must come before the free-list erase and the new subscription below.
  if (area->Pack() && area->SharedPack() != pack) ReleasePack(area);
  area->SetPack(std::move(pack));
  if (ValidTier(area->Tier())) {
    Erase(freeAreas_[area->Tier()], area);
    occupiedAreas_[area->Tier()].push_back(area);
  }
  // The id is kept because StopListening needs it to remove exactly this subscription.
  deadIds_.emplace_back(area, area->OnPackDead.Add(this, &NPCSpawnManager::OnAreaPackDead));
  OnPackSpawned.Invoke(area);
}

void NPCSpawnManager::AdoptSpawnedPacks() {
  for (std::size_t t = 0; t < freeAreas_.size(); ++t) {
    std::vector<NPCSpawnArea*>& free = freeAreas_[t];
    // The iterator advances by itself only past areas without a pack; for the others erase already
    // returns the next element.
    for (auto it = free.begin(); it != free.end();) {
      NPCSpawnArea* area = *it;
      if (!area->Pack()) {
        ++it;
        continue;
      }
      it = free.erase(it);
      occupiedAreas_[t].push_back(area);
      // Drops a subscription the area may already have from Spawn, so that one death is not
      // reported twice.
      StopListening(area);
      deadIds_.emplace_back(area, area->OnPackDead.Add(this, &NPCSpawnManager::OnAreaPackDead));
    }
  }
}

void NPCSpawnManager::SpawnMissingPacks() {
  for (std::size_t t = 0; t < targetPackCounts_.size(); ++t) {
    // Fixed before the loop, so areas filled during it do not shorten it. A target of 5 with 3
    // occupied makes two attempts; a tier at or above its target gives zero or less and makes
    // none.
    const int missing = targetPackCounts_[t] - static_cast<int>(occupiedAreas_[t].size());
    for (int i = 0; i < missing; ++i) TrySpawn(TakeFreeArea(static_cast<int>(t)));
  }
}

void NPCSpawnManager::SetRespawnEnabled(bool enabled) {
  if (enabled == respawnEnabled_) return;
  respawnEnabled_ = enabled;
  if (!enabled) pendingAreas_.clear();
}

void NPCSpawnManager::OnFrame() {
  if (initialized_ && respawnEnabled_) RetryPendingAreas();
}

void NPCSpawnManager::RetryPendingAreas() {
  // An area taken out during the pass moves the next into its slot; that one
  // waits for the next frame.
  for (std::size_t i = 0; i < pendingAreas_.size(); ++i) TrySpawn(pendingAreas_[i]);
}

// Forgets at most one subscription and returns at once, since the erase invalidates the loop's
// iterator. An area without an entry is left alone.
void NPCSpawnManager::StopListening(NPCSpawnArea* area) {
  for (auto it = deadIds_.begin(); it != deadIds_.end(); ++it)
    if (it->first == area) {
      area->OnPackDead.Remove(it->second);
      deadIds_.erase(it);
      return;
    }
}

void NPCSpawnManager::OnAreaPackDead(NPCSpawnArea* area) {
  // Later deaths of the same pack start no second respawn.
  StopListening(area);
  StartRoutine(Respawn(engine::Ref<NPCSpawnArea>(area), area->SharedPack()));
}

engine::Routine NPCSpawnManager::Respawn(engine::Ref<NPCSpawnArea> areaRef,
                                         std::weak_ptr<VirtualNPCPack> dead) {
  // Both the area and the pack are held weakly across the wait, so either may be gone afterwards.
  // An expired pack locks to null, which cannot equal the non-null pack of the area.
  co_await engine::WaitSeconds{respawnDelay};
  NPCSpawnArea* area = areaRef.Get();
  // A pack put in its place meanwhile (one the master client sent) is not
  // this routine's to release.
  if (!area || !area->Pack() || area->Pack() != dead.lock().get()) co_return;
  // The dead area is still occupied, so the new pack goes elsewhere.
  if (respawnEnabled_ && initialized_) TrySpawn(TakeFreeArea(area->Tier()));
  // Runs even when respawning was switched off during the wait, so the dead pack still leaves its
  // area.
  ReleasePack(area);
}

void NPCSpawnManager::ReleasePack(NPCSpawnArea* area) {
  if (!area || !area->Pack()) return;
  StopListening(area);
  // This shared pointer keeps the pack alive after the area lets go of it, for the listeners and
  // the factory below.
  VirtualNPCPackPtr old = area->SharedPack();
  area->SetPack(nullptr);
  // Listeners find the area already without its pack but still in the occupied list; it turns free
  // only after the factory has the pack back.
  OnPackReleased.Invoke(old.get());
  NPCPackFactory::Instance()->Release(old);
  if (ValidTier(area->Tier())) {
    Erase(occupiedAreas_[area->Tier()], area);
    std::vector<NPCSpawnArea*>& free = freeAreas_[area->Tier()];
    if (std::find(free.begin(), free.end(), area) == free.end()) free.push_back(area);
  }
}

}  // namespace orvane::gralmok
