/*
 * Hooks into a character's skills and health for the length of its teleport and asks
 * TeleportController to break it off when one of them reports. TeleportStarted adds the hooks, and
 * both ways of ending remove them through OnTeleportFinished. Several characters can be
 * teleporting at once, so no character is stored: each callback finds its own from the component
 * that raised it. The removal of player caches is watched throughout, teleport or not.
 */
#include "orvane/game/teams/TeleportMediator.hpp"

#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/ITargetController.hpp"
#include "orvane/game/fighting/SkillController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeleportMediator);

void TeleportMediator::Subscribe() {
  if (TeleportController* teleports = MediatedComponent()) {
    teleports->TeleportStarted.Add(this, &TeleportMediator::OnTeleportStarted);
    teleports->TeleportFinished.Add(this, &TeleportMediator::OnTeleportFinished);
    // An interruption shares the handler of a normal end, since the hooks must come off either
    // way.
    teleports->TeleportInterrupted.Add(this, &TeleportMediator::OnTeleportFinished);
  }
  common::CharacterCaches::Instance()->OnPlayerCacheRemoved.Add(this,
                                                                &TeleportMediator::OnPlayerCacheRemoved);
}

void TeleportMediator::Unsubscribe() {
  if (TeleportController* teleports = GetComponent<TeleportController>()) {
    teleports->TeleportStarted.RemoveOwner(this);
    teleports->TeleportFinished.RemoveOwner(this);
    teleports->TeleportInterrupted.RemoveOwner(this);
  }
  // Tearing a scene down must not make a registry.
  if (common::CharacterCaches::hasInstance())
    common::CharacterCaches::Instance()->OnPlayerCacheRemoved.RemoveOwner(this);
}

void TeleportMediator::OnTeleportStarted(TeleportDestinationType, engine::Object* character) {
  auto* cache = character ? character->GetComponent<common::CharacterCache>() : nullptr;
  // An object without a CharacterCache still teleports, but gets no hooks and so is not broken off
  // by skill use or damage.
  if (!cache) return;
  // The activation of a slot, the character's own use of a skill.
  if (auto* skills = cache->GetCachedComponent<SkillController>())
    skills->SkillActivated.Add(this, &TeleportMediator::OnSkillUsed);
  if (auto* health = cache->GetCachedComponent<common::HealthController>())
    health->HealthChanged.Add(this, &TeleportMediator::OnHealthChanged);
  if (auto* targets = cache->GetCachedComponent<common::ITargetController>()) targets->RemoveTarget();
}

void TeleportMediator::OnTeleportFinished(engine::Object* character) {
  auto* cache = character ? character->GetComponent<common::CharacterCache>() : nullptr;
  if (!cache) return;
  // RemoveOwner acts on this character's components alone, so other characters in mid-teleport
  // stay hooked.
  if (auto* skills = cache->GetCachedComponent<SkillController>()) skills->SkillActivated.RemoveOwner(this);
  if (auto* health = cache->GetCachedComponent<common::HealthController>())
    health->HealthChanged.RemoveOwner(this);
}

void TeleportMediator::OnPlayerCacheRemoved(common::CharacterCache* character) {
  if (character) Interrupt(&character->GetObject());
}

void TeleportMediator::OnSkillUsed(SkillController* skills, Skill*, int) {
  if (skills) Interrupt(&skills->GetObject());
}

void TeleportMediator::OnHealthChanged(common::HealthController* health, float oldHealth, float newHealth) {
  // Health going from 50 to 45 breaks the teleport off; healing from 45 to 50 does not.
  if (health && oldHealth > newHealth) Interrupt(&health->GetObject());
}

void TeleportMediator::Interrupt(engine::Object* character) {
  // Callers need not check for a running teleport, as InterruptTeleport returns at once for a
  // character without an entry.
  if (TeleportController* teleports = MediatedComponent()) teleports->InterruptTeleport(character);
}

}  // namespace orvane::gralmok
