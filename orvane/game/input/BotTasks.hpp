#pragma once
#include "bt/SharedVariables.hpp"
#include "bt/Task.hpp"

namespace bt {
class TaskRegistry;
}
namespace orvane::common {
class IMovementController;
}

namespace orvane::gralmok {

// The tasks of the autoplay bot, group "Orvane", into the world's registry
// (once), with the animals' tasks they are used beside.
void RegisterBotTasks(bt::TaskRegistry& registry);

// Steers a player's character toward the target by its movement input, as a
// joystick would: turns toward it and walks, slower while it faces away.
// Runs until within `stopDistance` (success); fails without a target or a
// movement controller. The input is let go when it ends.
class WalkTowardsTransform : public bt::ActionTask {
 public:
  void Describe(bt::TaskFields& f) override;
  void OnAwake() override;
  bt::Status OnUpdate() override;
  void OnEnd() override;

  // The steering input toward `direction` for a character facing `forward`
  // (both flattened): rotation in -1..1, positive to the right; forward 1
  // when roughly facing it.
  struct Steering {
    float forward = 0.0f;
    float rotation = 0.0f;
  };
  static Steering SteerTowards(const glm::vec3& forward, const glm::vec3& direction);

  bt::SharedTransform target;
  bt::SharedFloat stopDistance{1.5f};

 private:
  common::IMovementController* mover_ = nullptr;
};

// Asks the character's target controller to lock on the target's character,
// so the skill controller's automatic attack takes it on once it is in the
// controller's cone; a lock already on it is kept. Fails only without a
// character target or a target controller.
class LockTargetOnTransform : public bt::ActionTask {
 public:
  void Describe(bt::TaskFields& f) override;
  bt::Status OnUpdate() override;

  bt::SharedTransform target;
};

// Lets go of the movement input.
class StopWalking : public bt::ActionTask {
 public:
  bt::Status OnUpdate() override;
};

}  // namespace orvane::gralmok
