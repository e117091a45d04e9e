/*
 * Moves an animal's level and last damage time between its live instance and its VirtualNPC
 * record, and makes up for health not regenerated while it was away. SaveInstanceState writes the
 * record and ApplyVirtualState reads it back; both extend the base class's handling. The absence
 * is measured with Now, so StateTime must come from the same clock.
 */
#include "orvane/game/animals/GralNPCInstanceController.hpp"

#include "engine/core/World.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/animals/NPCLevelController.hpp"
#include "orvane/game/animals/NPCLevelManager.hpp"
#include "orvane/game/animals/NPCRPGStatsProvider.hpp"
#include "orvane/game/fighting/HealthRegenerationController.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralNPCInstanceController);
ENGINE_TYPE(GralNPCInstanceController);

double GralNPCInstanceController::Now() const {
  auto& world = const_cast<GralNPCInstanceController*>(this)->GetWorld();
  if (const rooms::RoomClient* client = rooms::RoomClient::Find(world)) return client->ServerTime();
  return NPCInstanceController::Now();
}

void GralNPCInstanceController::SaveInstanceState(common::CharacterCache* instance) {
  if (!instance || !instance->IsMine()) return;
  NPCInstanceController::SaveInstanceState(instance);
  VirtualNPC* npc = RecordOf(instance);
  // Without a record only the base class's part of the save has run.
  if (!npc) return;
  if (auto* level = instance->GetCachedComponent<NPCLevelController>()) npc->Level = level->Level();
  if (auto* regeneration = instance->GetCachedComponent<HealthRegenerationController>())
    npc->LastDamageTime = regeneration->LastDamageTime();
}

// The order matters: regeneration comes after the base call because it adds to the health the
// instance has by then.
void GralNPCInstanceController::ApplyVirtualState(VirtualNPC* npc) {
  ApplyLevel(npc);
  ApplyLastDamageTime(npc);
  NPCInstanceController::ApplyVirtualState(npc);
  RegenerateForAbsence(npc);
}

// An owned animal with Level 7 gets 7. With Level -1, or when unowned whatever its Level, the
// level comes from the record's LevelRoll. If no level manager exists then, the instance keeps the
// level it has.
void GralNPCInstanceController::ApplyLevel(VirtualNPC* npc) {
  common::CharacterCache* instance = npc->GetInstance();
  if (!instance) return;
  int level = npc->Level;
  // Nobody runs an unowned animal, so its carried level is nobody's word.
  if (npc->IsUnowned() || level < 0) {
    if (!NPCLevelManager::hasInstance()) return;
    level = NPCLevelManager::Instance()->GetLevel(npc->LevelRoll);
  }
  if (auto* controller = instance->GetCachedComponent<NPCLevelController>()) controller->SetNPCLevel(level);
}

void GralNPCInstanceController::ApplyLastDamageTime(VirtualNPC* npc) {
  common::CharacterCache* instance = npc->GetInstance();
  if (!instance) return;
  if (auto* regeneration = instance->GetCachedComponent<HealthRegenerationController>())
    regeneration->SetLastDamageTime(npc->LastDamageTime);
}

// The health test is a negated comparison, so a NaN counts as dead as well.
void GralNPCInstanceController::RegenerateForAbsence(VirtualNPC* npc) {
  common::CharacterCache* instance = npc->GetInstance();
  // A dead animal stays dead; a record never stored has no absence to make
  // up.
  if (!instance || !(npc->HealthPercent() > 0.0f) || npc->StateTime < 0.0) return;
  auto* health = instance->GetCachedComponent<common::HealthController>();
  if (!health) return;
  // Seconds since the record was stored: at a rate of 0.5 percent per second, 60 seconds away
  // restore 30 percent.
  const auto elapsed = static_cast<float>(Now() - npc->StateTime);
  health->RestorePercentage(RegenerationRate(instance) * elapsed);
}

float GralNPCInstanceController::RegenerationRate(common::CharacterCache* instance) const {
  auto* provider = instance->GetComponentInChildren<NPCRPGStatsProvider>(true);
  if (!provider) return 0.0f;
  const common::StatData* stat = provider->GetStats()->GetStat(regenerationStatName);
  return stat ? stat->Value() : 0.0f;
}

}  // namespace orvane::gralmok
