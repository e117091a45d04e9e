#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/PoseWatch.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/common/characters/ITargetController.hpp"
#include "orvane/common/movement/NPCMovementType.hpp"

namespace engine {
class Collider;
class NavMeshAgent;
}  // namespace engine

namespace orvane::common {

class CharacterCache;

// Moves an animal over the navigation mesh with the engine's agent. The
// agent plans and walks the path; this component picks the destination (a
// point given, or one just short of the locked target, refreshed a few times
// a second), stops the animal close to its target and turns it to face it,
// and turns the animal itself since the agent's own turning is off.
class NavMeshAgentController : public engine::Component,
                               public IMovementController,
                               public ITargetController {
 public:
  // Slack on the agent's stopping distance when telling arrival.
  static constexpr float kArrivalSlack = 0.001f;
  // How far from the point short of the target a mesh point may lie.
  static constexpr float kTargetSampleDistance = 0.8f;

  NavMeshAgentController() = default;
  NavMeshAgentController(const NavMeshAgentController& o)
      : Component(o),
        IMovementController(o),
        ITargetController(o),
        refreshRate(o.refreshRate),
        runSpeed(o.runSpeed),
        relativeWalkSpeed(o.relativeWalkSpeed),
        angularSpeed(o.angularSpeed),
        stoppingDistanceFromTarget(o.stoppingDistanceFromTarget) {}
  NavMeshAgentController& operator=(const NavMeshAgentController& o) {
    refreshRate = o.refreshRate;
    runSpeed = o.runSpeed;
    relativeWalkSpeed = o.relativeWalkSpeed;
    angularSpeed = o.angularSpeed;
    stoppingDistanceFromTarget = o.stoppingDistanceFromTarget;
    return *this;
  }

  // IMovementController.
  glm::vec3 Velocity() const override;
  void SetVelocity(const glm::vec3& velocity) override;
  bool IsGrounded() const override { return true; }
  void Stop() override;
  void SetInput(float, float) override {}
  bool MovementEnabled() const override { return movementEnabled_; }
  void SetMovementEnabled(bool enabled) override;
  float Speed() const override;
  void SetSpeed(float speed) override;
  float AngularSpeed() const override;
  void SetAngularSpeed(float degreesPerSecond) override;
  float ForwardInput() const override;
  float RotationInput() const override;
  float Rotation() const override { return rotation_; }
  void SetRotation(float degreesPerSecond) override;

  // ITargetController.
  CharacterCache* LockedTarget() const override { return currentTargetCache_.Get(); }
  engine::Callbacks<CharacterCache*>& OnLockTargetFound() override { return onLockTargetFound_; }
  engine::Callbacks<>& OnLockTargetLost() override { return onLockTargetLost_; }
  void StartCheckForTarget() override {}
  void SetTarget(CharacterCache* characterCache) override;
  void RemoveTarget() override;

  void SetTarget(engine::Transform* target);
  // Handed to the agent at the next refresh; a locked target overrides it.
  void SetDestination(const glm::vec3& destination);
  // Drops the path the agent walks and makes where the animal stands its
  // destination. A copy that another phone runs goes only where that
  // phone's snapshots put it; a path left from when this phone ran it would
  // walk it off on its own, and the agent keeps a path through a stay in
  // the pool. Free when there is nothing to drop.
  void ForgetDestination();
  bool HasArrived() const;
  void Resume();
  void SetMovementType(NPCMovementType type);
  NPCMovementType MovementType() const { return movementType_; }
  bool TargetReachable() const { return currentTargetReachable_; }
  bool TargetInteractionMode() const { return targetInteractionMode_; }
  const glm::vec3& DestinationPoint() const { return destinationPoint_; }
  // Takes the animal's size again: the size controller calls it whenever it
  // has applied new sizes.
  void UpdateColliderRadius();
  float ColliderRadius() const { return mColliderRadius; }
  // Development aid: the destination as an orange sphere.
  void DrawGizmos() const;

  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;

  float refreshRate = 0.5f;
  float runSpeed = 5.0f;
  float relativeWalkSpeed = 0.35f;
  float angularSpeed = 120.0f;
  float stoppingDistanceFromTarget = 0.5f;

 private:
  bool AgentOn() const;
  void ComputeTargetDestination();
  void SetTargetInteractionMode(bool on);
  void ForceTurnTowardsTarget(float dt);
  void RotationStep(float dt);

  engine::Ref<engine::NavMeshAgent> navMeshAgent_;
  engine::Ref<engine::Collider> mCollider;
  engine::Ref<CharacterCache> mCharacterCache;
  float mColliderRadius = 0.0f;
  engine::Callbacks<CharacterCache*> onLockTargetFound_;
  engine::Callbacks<> onLockTargetLost_;

  engine::Ref<engine::Transform> currentTargetTransform_;
  engine::Ref<CharacterCache> currentTargetCache_;
  engine::Ref<engine::Collider> targetCollider_;
  float targetColliderRadius_ = 0.0f;
  bool currentTargetReachable_ = true;

  glm::vec3 destinationPoint_{0.0f};
  NPCMovementType movementType_ = NPCMovementType::Run;
  float walkSpeed_ = 0.0f;
  float refreshTimer_ = 0.0f;
  bool movementEnabled_ = true;
  bool targetInteractionMode_ = false;
  bool useForcedRotation_ = false;
  bool destinationPointProcessed_ = false;
  bool agentHasDestination_ = false;  // handed to the agent and not dropped since
  glm::vec3 velocity_{0.0f};
  float rotation_ = 0.0f;
  // The pose as a turn step left it unturned, rewriting it bit for bit.
  engine::PoseWatch settledTurn_;
  glm::vec3 lastPosition_{0.0f};
  glm::vec3 lastForward_{0.0f};

  ENGINE_FIELDS(NavMeshAgentController, refreshRate, runSpeed, relativeWalkSpeed, angularSpeed,
                stoppingDistanceFromTarget)
};

}  // namespace orvane::common
