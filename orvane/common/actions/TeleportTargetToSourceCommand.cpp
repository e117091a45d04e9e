/*
 * Copies the source's position and rotation to the target on execution. The move itself is in the
 * static Place, which takes a ready pose and so also serves commands that get theirs elsewhere.
 */
#include "orvane/common/actions/TeleportTargetToSourceCommand.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/IMovementController.hpp"

namespace orvane::common {

ENGINE_COMPONENT(TeleportTargetToSourceCommand);
ENGINE_TYPE(TeleportTargetToSourceCommand);

void TeleportTargetToSourceCommand::Place(engine::Object& target, CharacterCache* targetCache,
                                          const glm::vec3& position, const glm::quat& rotation) {
  IMovementController* mover = targetCache ? targetCache->GetCachedComponent<IMovementController>() : nullptr;
  // Must be read before the switch-off below: a mover that is already off gives false here and so
  // stays off after the move.
  const bool wasEnabled = mover && mover->MovementEnabled();
  if (mover) mover->SetMovementEnabled(false);
  target.GetTransform().SetPosition(position);
  target.GetTransform().SetRotation(rotation);
  if (mover) mover->SetMovementEnabled(wasEnabled);
}

void TeleportTargetToSourceCommand::OnExecute(const ActionParamsPtr& params) {
  engine::Object* source = params->GetSource();
  engine::Object* target = params->GetTarget();
  if (!source || !target) return;
  const engine::Transform& to = source->GetTransform();
  Place(*target, params->TargetCache(), to.Position(), to.Rotation());
}

}  // namespace orvane::common
