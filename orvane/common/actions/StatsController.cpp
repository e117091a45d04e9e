/*
 * Carries stat changes from a character's provider to its movement and health. OnCreate subscribes
 * through the character cache, each announcement runs ApplyStats, and OnDestroy unsubscribes.
 * Creation itself applies nothing: values arrive with the first announcement or a direct call of
 * ApplyStats.
 */
#include "orvane/common/actions/StatsController.hpp"

#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"

namespace orvane::common {

ENGINE_TYPE(StatsController);

void StatsController::OnCreate() {
  characterCache_ = engine::Ref<CharacterCache>(GetComponent<CharacterCache>());
  // Without a cache or a provider at this moment there is no subscription, and changeId_ stays 0.
  if (CharacterCache* cache = Cache())
    if (auto* provider = cache->GetCachedComponent<IStatsProvider>())
      changeId_ = provider->OnChange().Add(this, &StatsController::OnStatsChanged);
}

void StatsController::OnDestroy() {
  if (CharacterCache* cache = Cache())
    if (auto* provider = cache->GetCachedComponent<IStatsProvider>()) provider->OnChange().Remove(changeId_);
  changeId_ = 0;
}

// ApplyStats is virtual, so a subclass's further stats follow the same announcement.
void StatsController::OnStatsChanged(IStatsProvider* /*provider*/) { ApplyStats(); }

// Looks the provider up through the cache on every call, so no provider pointer is kept here.
CharacterStats* StatsController::ProviderStats() const {
  CharacterCache* cache = Cache();
  IStatsProvider* provider = cache ? cache->GetCachedComponent<IStatsProvider>() : nullptr;
  return provider ? provider->GetStats() : nullptr;
}

void StatsController::ApplyStats() {
  CharacterCache* cache = Cache();
  const CharacterStats* stats = ProviderStats();
  if (!cache || !stats) return;
  auto* movement = cache->GetCachedComponent<IMovementController>();
  const StatData* speed = stats->GetStat(movementSpeedName);
  const StatData* angular = stats->GetStat(angularSpeedName);
  const StatData* maxHealth = stats->GetStat(maxHealthName);
  // Speed and turning are tested separately, so either one applies without the other.
  if (speed && movement) movement->SetSpeed(speed->Value());
  if (angular && movement) movement->SetAngularSpeed(angular->Value());
  if (maxHealth)
    if (auto* health = cache->GetCachedComponent<HealthController>())
      health->SetMaxHealth(maxHealth->Value());
}

}  // namespace orvane::common
