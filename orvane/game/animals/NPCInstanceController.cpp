/*
 * Carries state between an animal's lasting record and the pooled instance that stands in for it.
 * The activator's callbacks drive it: activation writes the record into the instance and notes the
 * pairing, deactivation saves the instance and drops the pairing. In between, a routine saves
 * every paired instance at a fixed period. The pairing is keyed by instance, since the pool hands
 * the same instance to different animals over time.
 */
#include "orvane/game/animals/NPCInstanceController.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/IDamageDealersHolder.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/animals/NPCInstanceActivator.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCInstanceController);
ENGINE_TYPE(NPCInstanceController);

void NPCInstanceController::OnCreate() {
  records_.reserve(NPCInstanceActivator::kActiveAnimalsReserved);
  keys_.reserve(NPCInstanceActivator::kActiveAnimalsReserved);
  refreshPeriod_ = 1.0f / RefreshRate;
  StartRoutine(UpdateNpcs());
}

void NPCInstanceController::OnEnable() {
  NPCInstanceActivator* activator = NPCInstanceActivator::Instance();
  activatedId_ = activator->VNPCActivated.Add(this, &NPCInstanceController::OnVNPCActivated);
  deactivatedId_ = activator->VNPCDeactivated.Add(this, &NPCInstanceController::OnVNPCDeactivated);
}

void NPCInstanceController::OnDisable() {
  if (!NPCInstanceActivator::hasInstance()) return;
  NPCInstanceActivator* activator = NPCInstanceActivator::Instance();
  activator->VNPCActivated.Remove(activatedId_);
  activator->VNPCDeactivated.Remove(deactivatedId_);
}

double NPCInstanceController::Now() const { return GetWorld().GetTime().realtimeSinceStartup; }

// Compares addresses only and never follows the pointer, so it can be asked about an instance that
// has since gone back.
VirtualNPC* NPCInstanceController::RecordOf(const common::CharacterCache* instance) const {
  for (const auto& [cache, npc] : records_)
    if (cache == instance) return npc;
  return nullptr;
}

void NPCInstanceController::SaveInstanceState(common::CharacterCache* instance) {
  VirtualNPC* npc = RecordOf(instance);
  if (!npc || !instance) return;
  // Without a HealthController the recorded health stays as it was, while position and time are
  // still updated.
  if (auto* health = instance->GetCachedComponent<common::HealthController>())
    npc->SetHealthPercent(health->HealthPercentage());
  npc->Position = instance->GetTransform().Position();
  npc->StateTime = Now();
}

void NPCInstanceController::ApplyVirtualState(VirtualNPC* npc) {
  common::CharacterCache* instance = npc->Instance.Get();
  if (!instance) return;
  if (auto* health = instance->GetCachedComponent<common::HealthController>())
    health->SetCurrentHealth(npc->HealthPercent() * 0.01f * health->MaxHealth());
  // A position of exactly zero counts as not set, and the instance stays where it is.
  if (npc->Position != glm::vec3(0.0f)) instance->GetTransform().SetPosition(npc->Position);
  // Modifiers end with the instance (deactivation clears them), so an
  // animal comes back without any: nothing to restore.
  if (auto* holder = instance->GetCachedComponent<common::IDamageDealersHolder>())
    holder->SetDamageDealers(npc->DamageDealers());
}

void NPCInstanceController::OnVNPCActivated(VirtualNPC* npc) {
  ApplyVirtualState(npc);
  common::CharacterCache* instance = npc->Instance.Get();
  if (!instance) return;
  for (auto& record : records_)
    if (record.first == instance) {
      // An instance keeps a single record: a pairing left from an earlier animal is overwritten,
      // so that saves cannot reach the wrong one.
      record.second = npc;
      return;
    }
  records_.emplace_back(instance, npc);
}

void NPCInstanceController::OnVNPCDeactivated(VirtualNPC* npc) {
  common::CharacterCache* instance = npc->Instance.Get();
  if (!instance) return;
  // Modifiers go first, so the percentage saved next is the one that holds without them.
  if (auto* modifiers = instance->GetCachedComponent<common::ModifierController>())
    modifiers->ClearModifiers(nullptr, true);
  // Must come before the erase, because the save finds the animal through records_.
  SaveInstanceState(instance);
  records_.erase(std::remove_if(records_.begin(), records_.end(),
                                [instance](const auto& r) { return r.first == instance; }),
                 records_.end());
}

void NPCInstanceController::SaveAll() {
  // A save may deactivate animals (a death that releases a pack); the copy
  // of the keys keeps the pass whole.
  keys_.clear();
  for (const auto& record : records_) keys_.push_back(record.first);
  for (common::CharacterCache* key : keys_)
    if (RecordOf(key)) SaveInstanceState(key);
}

engine::Routine NPCInstanceController::UpdateNpcs() {
  for (;;) {
    SaveAll();
    co_await engine::WaitSeconds{refreshPeriod_};
  }
}

}  // namespace orvane::gralmok
