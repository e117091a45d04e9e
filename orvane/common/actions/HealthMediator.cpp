/*
 * Looks up the health and target controllers once through the character cache, then listens for
 * death only while enabled. Without a cache both stay null and the component does nothing.
 */
#include "orvane/common/actions/HealthMediator.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/ITargetController.hpp"

namespace orvane::common {

ENGINE_COMPONENT(HealthMediator);
ENGINE_TYPE(HealthMediator);

void HealthMediator::OnCreate() {
  CharacterCache* cache = GetObject().GetComponent<CharacterCache>();
  if (!cache) return;
  health_ = engine::Ref<HealthController>(cache->GetCachedComponent<HealthController>());
  targets_ = cache->GetCachedComponent<ITargetController>();
  // The interface pointer alone cannot tell that its object was destroyed; a Ref to the same
  // object as a component can. OnDied needs both, so a target controller that is not a component
  // is never called.
  if (targets_)
    targetsComponent_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(targets_));
}

void HealthMediator::OnEnable() {
  if (HealthController* health = health_.Get()) diedId_ = health->Died.Add(this, &HealthMediator::OnDied);
}

void HealthMediator::OnDisable() {
  if (HealthController* health = health_.Get()) health->Died.Remove(diedId_);
  diedId_ = 0;
}

void HealthMediator::OnDied(HealthController*) {
  if (targets_ && targetsComponent_.Get()) targets_->RemoveTarget();
}

}  // namespace orvane::common
