/*
 * Pushes the caster by feeding velocities to its mover from a timed routine. OnExecute looks up
 * the mover and starts ApplyMovement, which asks GetDirection for a fresh direction at each feed;
 * a caster without a mover gets no routine. OnStopAndReset ends the feeding.
 */
#include "orvane/game/fighting/SetVelocityCommand.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/VectorMath.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/game/fighting/TargetController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SetVelocityCommand);
ENGINE_TYPE(SetVelocityCommand);

void SetVelocityCommand::OnExecute(const common::ActionParamsPtr& params) {
  common::CharacterCache* source = params->SourceCache();
  source_ = source;
  targetController_ = source ? source->GetCachedComponent<TargetController>() : nullptr;
  elapsed_ = 0.0f;
  movementController_ = source ? source->GetCachedComponent<common::IMovementController>() : nullptr;
  if (!movementController_) return;
  // With 0 or fewer repeats one interval fills the whole time, which makes a single feed and
  // avoids a division by zero.
  const float interval = repeatsPerSec > 0.0f ? 1.0f / repeatsPerSec : time;
  // The transform is passed as a Ref, so the routine can tell after each wait whether it still
  // exists.
  movementRoutine_ = StartRoutine(ApplyMovement(velocityDirection, &source->GetTransform(), interval));
}

void SetVelocityCommand::OnStopAndReset() {
  targetController_ = nullptr;
  StopAddingVelocity();
}

void SetVelocityCommand::StopAddingVelocity() { StopRoutine(movementRoutine_); }

glm::vec3 SetVelocityCommand::GetDirection(VelocityDirection direction,
                                           const engine::Transform& transform) const {
  const TargetController* targets = targetController_.Get();
  // The lock is read anew at each call, so the push follows a moving target and falls back to the
  // chosen axis once the lock is lost. The height difference stays in, so the push can also point
  // up or down.
  if (common::CharacterCache* target = useLockedTarget && targets ? targets->LockedTarget() : nullptr)
    return engine::vec::Normalized(target->GetTransform().Position() - transform.Position());
  switch (direction) {
    case VelocityDirection::Forward:
      return transform.Forward();
    case VelocityDirection::Backward:
      return -transform.Forward();
    case VelocityDirection::Right:
      return transform.Right();
    case VelocityDirection::Left:
      return -transform.Right();
  }
  return glm::vec3(0.0f);
}

engine::Routine SetVelocityCommand::ApplyMovement(VelocityDirection direction,
                                                  engine::Ref<engine::Transform> transform, float interval) {
  // With time 0.5 and repeatsPerSec 4, feeds come at 0 and 0.25; after the second wait elapsed_ is
  // 0.5 and the loop ends.
  while (time > elapsed_) {
    // The mover goes with its character.
    const engine::Transform* t = transform.Get();
    if (!t || !source_.Get()) co_return;
    movementController_->SetVelocity(GetDirection(direction, *t) * speed);
    elapsed_ += interval;
    co_await engine::WaitSeconds{interval};
  }
}

}  // namespace orvane::gralmok
