/*
 * Keeps the base level of the room's animals in step with the players in the character registry. A
 * player joining, leaving or changing level leads to Recalculate, which refreshes the player
 * count, then the average level, then the base level, each step reading the one before. GetLevel
 * only scales and limits the stored base level. The level subscriptions are kept per player so
 * that they can be taken back one by one.
 */
#include "orvane/game/animals/NPCLevelManager.hpp"

#include <algorithm>
#include <cmath>

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/animals/IPlayerLevel.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCLevelManager);

void NPCLevelManager::OnCreate() {
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  registeredId_ = caches->OnPlayerCacheAdded.Add(this, &NPCLevelManager::OnPlayerRegistered);
  unregisteredId_ = caches->OnPlayerCacheRemoved.Add(this, &NPCLevelManager::OnPlayerUnregistered);
  // Players already registered count as well.
  for (common::CharacterCache* player : caches->PlayerCaches()) OnPlayerRegistered(player);
}

void NPCLevelManager::OnDestroy() {
  // The registry may be gone first at shutdown, and then there is nothing left to unsubscribe
  // from.
  if (!common::CharacterCaches::hasInstance()) return;
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  caches->OnPlayerCacheAdded.Remove(registeredId_);
  caches->OnPlayerCacheRemoved.Remove(unregisteredId_);
  // Walks the registry, not the map, so that only players still registered are dereferenced; the
  // map's keys serve for lookup alone.
  for (common::CharacterCache* player : caches->PlayerCaches())
    if (auto it = levelSubscriptions_.find(player); it != levelSubscriptions_.end())
      if (auto* level = player->GetCachedComponent<IPlayerLevel>()) level->OnLevelChange().Remove(it->second);
  levelSubscriptions_.clear();
}

void NPCLevelManager::OnPlayerRegistered(common::CharacterCache* cache) {
  // The check for an existing entry keeps a player announced twice from being subscribed twice,
  // which would lose the first id.
  if (cache && !levelSubscriptions_.contains(cache))
    if (auto* level = cache->GetCachedComponent<IPlayerLevel>())
      levelSubscriptions_[cache] = level->OnLevelChange().Add(this, &NPCLevelManager::OnPlayerLevelChanged);
  Recalculate();
}

void NPCLevelManager::OnPlayerUnregistered(common::CharacterCache* cache) {
  if (auto it = levelSubscriptions_.find(cache); it != levelSubscriptions_.end()) {
    if (auto* level = cache->GetCachedComponent<IPlayerLevel>()) level->OnLevelChange().Remove(it->second);
    levelSubscriptions_.erase(it);
  }
  Recalculate();
}

void NPCLevelManager::OnPlayerLevelChanged(int) { Recalculate(); }

void NPCLevelManager::Recalculate() {
  // Must come first: both steps below use the count.
  playerCount_ = static_cast<std::int32_t>(common::CharacterCaches::Instance()->PlayerCaches().size());
  ComputeAveragePlayerLevel();
  ComputeBaseLevel();
}

void NPCLevelManager::ComputeAveragePlayerLevel() {
  int sum = 0;
  for (common::CharacterCache* player : common::CharacterCaches::Instance()->PlayerCaches())
    if (auto* level = player->GetCachedComponent<IPlayerLevel>()) sum += level->Level();
  // The truncating integer average is what every phone computes.
  if (sum >= 1 && playerCount_ != 0) averagePlayerLevel_ = static_cast<float>(sum / playerCount_);
}

void NPCLevelManager::ComputeBaseLevel() {
  // Grows more slowly than the player count. One player gives half the average level; four players
  // averaging 10 give 10 * 0.5 * 2.52, about 12.6.
  baseLevel_ = averagePlayerLevel_ * 0.5f * std::pow(static_cast<float>(playerCount_), 0.666f);
}

int NPCLevelManager::GetLevel(float roll) {
  // Zero means nothing was computed yet or no players were counted, so it is tried again on each
  // call until there is a level.
  if (baseLevel_ == 0.0f) Recalculate();
  // The single-precision difference of the two factors, not 0.4.
  const float factor = roll * (kMaxLevelFactor - kMinLevelFactor) + kMinLevelFactor;
  const float value =
      std::clamp(factor * baseLevel_, static_cast<float>(kMinLevel), static_cast<float>(kMaxLevel));
  // The fraction is dropped after the limits apply. With a base of 12.6, a roll of 0 gives 10.08,
  // so 10, and a roll of 1 gives 15.12, so 15.
  return static_cast<int>(value);
}

}  // namespace orvane::gralmok
