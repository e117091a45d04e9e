/*
 * Drives the caster's mover from a timed routine. OnExecute looks up the mover and target
 * controller and starts ApplyRotation, which feeds a rate, waits one interval and repeats until
 * the time is used up. OnStopAndReset drops the references and stops the routine.
 */
#include "orvane/game/fighting/SetRotationCommand.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/VectorMath.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/common/characters/ITargetController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SetRotationCommand);
ENGINE_TYPE(SetRotationCommand);

void SetRotationCommand::OnExecute(const common::ActionParamsPtr& params) {
  engine::Object* sourceObject = params->GetSource();
  source_ = params->SourceCache();
  targetController_ = sourceObject ? sourceObject->GetComponent<common::ITargetController>() : nullptr;
  // Without this reset a second run of the same instance would find its time already used up.
  elapsed_ = 0.0f;
  common::CharacterCache* source = source_.Get();
  movementController_ = source ? source->GetCachedComponent<common::IMovementController>() : nullptr;
  if (movementController_) rotationRoutine_ = StartRoutine(ApplyRotation());
}

void SetRotationCommand::OnStopAndReset() {
  targetController_ = nullptr;
  source_ = nullptr;
  StopRotation();
}

void SetRotationCommand::StopRotation() { StopRoutine(rotationRoutine_); }

float SetRotationCommand::GetLockedTargetTurn() const {
  common::CharacterCache* source = source_.Get();
  common::CharacterCache* target = targetController_ && source ? targetController_->LockedTarget() : nullptr;
  if (!target) return 0.0f;
  // Height is taken out, so a target above or below does not weaken the turn.
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const engine::Transform& t = source->GetTransform();
  const glm::vec3 toTarget = engine::vec::Normalized(
      engine::vec::ProjectOnPlane(target->GetTransform().Position() - t.Position(), up));
  const glm::vec3 right = engine::vec::Normalized(engine::vec::ProjectOnPlane(t.Right(), up));
  // For an upright caster this is the sine of the angle to the target: 30 degrees to the right
  // gives 0.5, so an angularSpeed of 100 feeds 50.
  return glm::dot(toTarget, right);
}

engine::Routine SetRotationCommand::ApplyRotation() {
  // A refreshRate of 0 or less gives a single feed, as one interval then fills the whole time.
  const float interval = refreshRate > 0.0f ? 1.0f / refreshRate : time;
  while (time > elapsed_) {
    // The source may be gone between two feeds; its mover with it.
    if (!source_.Get()) co_return;
    float factor = 0.0f;
    switch (rotationDirection) {
      case RotationDirection::Left:
        factor = -1.0f;
        break;
      case RotationDirection::Right:
        factor = 1.0f;
        break;
      case RotationDirection::LockedTarget:
        factor = GetLockedTargetTurn();
        break;
    }
    movementController_->SetRotation(factor * angularSpeed);
    // Counts planned intervals, not measured time: time 1 at refreshRate 4 feeds at 0, 0.25, 0.5
    // and 0.75, then ends.
    elapsed_ += interval;
    co_await engine::WaitSeconds{interval};
  }
}

}  // namespace orvane::gralmok
