/*
 * Runs the base class's stat step, then sets the backward speed on the cached movement controller,
 * if there is one.
 */
#include "orvane/game/progression/PlayerStatsController.hpp"

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PlayerStatsController);
ENGINE_TYPE(PlayerStatsController);

void PlayerStatsController::ApplyStats() {
  // Has to come first: the fallback below reads Speed() as this call leaves it. With a speed of 6
  // and no backward stat, backward becomes 3.
  GralStatsController::ApplyStats();
  common::CharacterCache* cache = Cache();
  auto* movement = cache ? cache->GetCachedComponent<common::CharacterMovementController>() : nullptr;
  if (!movement) return;
  const common::CharacterStats* stats = ProviderStats();
  const common::StatData* backward = stats ? stats->GetStat(backwardMovementName) : nullptr;
  movement->SetBackwardSpeed(backward ? backward->Value() : movement->Speed() * 0.5f);
}

}  // namespace orvane::gralmok
