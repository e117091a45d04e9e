#pragma once
#include <cstdint>

#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "orvane/common/actions/Command.hpp"

namespace orvane::common {
class CharacterCache;
class IMovementController;
class ITargetController;
}  // namespace orvane::common

namespace orvane::gralmok {

enum class RotationDirection : std::int32_t { Left = 0, Right = 1, LockedTarget = 2 };
ENGINE_ENUM(RotationDirection, Left, Right, LockedTarget)

// Turns the caster for `time` seconds: a turning rate fed to its mover
// `refreshRate` times a second, the first at once. Toward a locked target
// the rate slows as the caster comes to face it. The last rate fed stays
// with the mover.
class SetRotationCommand : public common::Command {
 public:
  float Duration() const override { return time + delay; }
  void StopRotation();

  float time = 1.0f;
  float refreshRate = 10.0f;
  // Degrees per second at factor 1.
  float angularSpeed = 100.0f;
  RotationDirection rotationDirection = RotationDirection::Left;

  // 1 with the locked target straight to the right, -1 to the left, 0 ahead,
  // behind, or with no lock.
  float GetLockedTargetTurn() const;

 protected:
  void OnExecute(const common::ActionParamsPtr& params) override;
  void OnStopAndReset() override;

 private:
  engine::Routine ApplyRotation();

  engine::RoutineHandle rotationRoutine_;
  engine::Ref<common::CharacterCache> source_;
  common::IMovementController* movementController_ = nullptr;  // on source_, checked through it
  common::ITargetController* targetController_ = nullptr;      // on source_, checked through it
  float elapsed_ = 0.0f;

  ENGINE_FIELDS_WITH_BASE(SetRotationCommand, Command, time, refreshRate, angularSpeed, rotationDirection)
};

}  // namespace orvane::gralmok
