#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "orvane/common/actions/Command.hpp"

namespace orvane::common {
class CharacterCache;
class IMovementController;
}  // namespace orvane::common

namespace orvane::gralmok {

class TargetController;

enum class VelocityDirection : std::int32_t { Forward = 0, Backward = 1, Right = 2, Left = 3 };
ENGINE_ENUM(VelocityDirection, Forward, Backward, Right, Left)

// Pushes the caster for `time` seconds: a velocity along one of its axes, or
// toward its locked target, fed to its mover `repeatsPerSec` times a second,
// the first at once. The last velocity fed stays with the mover.
class SetVelocityCommand : public common::Command {
 public:
  float Duration() const override { return time + delay; }
  // Ends the feeding; what was fed last stays.
  void StopAddingVelocity();

  float time = 1.0f;
  float repeatsPerSec = 10.0f;
  float speed = 10.0f;
  VelocityDirection velocityDirection = VelocityDirection::Forward;
  // Head for the locked target while there is one.
  bool useLockedTarget = true;

  // A unit vector, or zero (an unknown direction, a target on the caster).
  glm::vec3 GetDirection(VelocityDirection direction, const engine::Transform& transform) const;

 protected:
  void OnExecute(const common::ActionParamsPtr& params) override;
  void OnStopAndReset() override;

 private:
  engine::Routine ApplyMovement(VelocityDirection direction, engine::Ref<engine::Transform> transform,
                                float interval);

  engine::Ref<TargetController> targetController_;
  engine::Ref<common::CharacterCache> source_;
  common::IMovementController* movementController_ = nullptr;  // on source_, checked through it
  engine::RoutineHandle movementRoutine_;
  float elapsed_ = 0.0f;

  ENGINE_FIELDS_WITH_BASE(SetVelocityCommand, Command, time, repeatsPerSec, speed, velocityDirection,
                          useLockedTarget)
};

}  // namespace orvane::gralmok
