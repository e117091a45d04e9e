/*
 * Forwards events of one character to its animation controller. OnCreate fetches the character's
 * cache; Subscribe first brings the life state up to date and then adds the listeners, and
 * Unsubscribe removes them by the stored ids. The health and skill events come from this
 * character's own components, while the portal and teleport events come from shared controllers
 * and are filtered by character in the handlers. Handlers ask for the animation controller anew
 * and do nothing without one.
 */
#include "orvane/game/animation/CharacterAnimationMediator.hpp"

#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterAnimationMediator);
ENGINE_TYPE(CharacterAnimationMediator);

void CharacterAnimationMediator::OnCreate() { cache_ = GetComponent<common::CharacterCache>(); }

void CharacterAnimationMediator::Subscribe() {
  common::CharacterCache* cache = cache_.Get();
  common::CharacterAnimationController* animation = MediatedComponent();
  if (!cache || !animation) return;
  if (auto* health = cache->GetCachedComponent<common::HealthController>()) {
    // A death or revival before this point sends no event here, so the current state is set by
    // hand.
    if (health->IsAlive()) {
      animation->SetBool("IsAlive", true);
    } else {
      // Already dead: the dead pose without the dying.
      animation->SetBool("IsAlive", false);
      // Must precede ForceDeath, which a later reset would clear again.
      animation->ResetTriggers();
      animation->SetTrigger("ForceDeath");
    }
    diedId_ = health->Died.Add(this, &CharacterAnimationMediator::OnDied);
    healthChangedId_ = health->HealthChanged.Add(this, &CharacterAnimationMediator::OnHealthChanged);
    revivedId_ = health->Revived.Add(this, &CharacterAnimationMediator::OnRevived);
  }
  if (auto* skills = cache->GetCachedComponent<SkillController>())
    skillUsedId_ = skills->SkillActivated.Add(this, &CharacterAnimationMediator::OnSkillUsed);
  // Looked at only now: a controller that appears after this call is not listened to until the
  // next Subscribe.
  if (TeamPortalController::hasInstance())
    portalId_ = TeamPortalController::Instance()->PortalOpeningStarted.Add(
        this, &CharacterAnimationMediator::OnPortalOpening);
  if (TeleportController::hasInstance())
    teleportId_ = TeleportController::Instance()->TeleportStarted.Add(
        this, &CharacterAnimationMediator::OnTeleportStarted);
}

void CharacterAnimationMediator::Unsubscribe() {
  // The cache may be gone by now, in which case there is nothing left to reach its components
  // through.
  if (common::CharacterCache* cache = cache_.Get())
    if (auto* health = cache->GetCachedComponent<common::HealthController>()) {
      health->Died.Remove(diedId_);
      health->HealthChanged.Remove(healthChangedId_);
      health->Revived.Remove(revivedId_);
    }
  if (common::CharacterCache* cache = cache_.Get())
    if (auto* skills = cache->GetCachedComponent<SkillController>())
      skills->SkillActivated.Remove(skillUsedId_);
  if (TeamPortalController::hasInstance())
    TeamPortalController::Instance()->PortalOpeningStarted.Remove(portalId_);
  if (TeleportController::hasInstance()) TeleportController::Instance()->TeleportStarted.Remove(teleportId_);
}

void CharacterAnimationMediator::OnDied(common::HealthController*) {
  if (auto* animation = MediatedComponent()) animation->SetDeath();
}

void CharacterAnimationMediator::OnHealthChanged(common::HealthController*, float oldHealth,
                                                 float newHealth) {
  // Only a loss counts: 80 to 60 registers an interaction, while 60 to 80 or no change does not.
  if (oldHealth > newHealth)
    if (auto* animation = MediatedComponent()) animation->RegisterInteraction();
}

void CharacterAnimationMediator::OnRevived(common::HealthController*) {
  if (auto* animation = MediatedComponent()) animation->SetBool("IsAlive", true);
}

void CharacterAnimationMediator::OnSkillUsed(SkillController*, Skill*, int) {
  if (auto* animation = MediatedComponent()) animation->RegisterInteraction();
}

void CharacterAnimationMediator::OnPortalOpening(common::CharacterCache* character) {
  if (character == cache_.Get())
    if (auto* animation = MediatedComponent()) animation->RegisterInteraction();
}

void CharacterAnimationMediator::OnTeleportStarted(TeleportDestinationType, engine::Object* character) {
  // This event carries the engine object instead of the cache, so its cache component is fetched
  // for the comparison; a null object is ignored.
  if (character && character->GetComponent<common::CharacterCache>() == cache_.Get())
    if (auto* animation = MediatedComponent()) animation->RegisterInteraction();
}

}  // namespace orvane::gralmok
