#include "orvane/common/actions/ColliderSwitchCommand.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::common {

ENGINE_COMPONENT(ColliderSwitchCommand);
ENGINE_TYPE(ColliderSwitchCommand);

void ColliderSwitchCommand::OnExecute(const ActionParamsPtr& params) {
  CharacterCache* target = params->TargetCache();
  if (!target) return;
  // The in-children lookup includes the root itself, so the root's colliders
  // are set twice, to the same value.
  target->GetObject().GetComponents(colliders_);
  for (engine::Collider* c : colliders_) SwitchCollider(c);
  target->GetObject().GetComponentsInChildren(colliders_);
  for (engine::Collider* c : colliders_) SwitchCollider(c);
  colliders_.clear();
}

}  // namespace orvane::common
