#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/LayerSet.hpp"
#include "engine/physics/ContactHandler.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "orvane/common/characters/IMovementController.hpp"

namespace engine {
class Rigidbody;
class Collider;
}  // namespace engine

namespace orvane::common {

// Moves a character as a rigid body: every physics step it computes the
// planar velocity from the input (acceleration, decay, a speed cap), sweeps
// the character's colliders along it so walls stop it, adds its own gravity
// and jump speed, and hands the result to the body. The body stands on the
// probed ground normal and turns to the turn input or to the direction of
// the movement input. Standing still on the ground makes the body kinematic.
class PhysicsMovementController : public engine::Component,
                                  public IMovementController,
                                  public engine::ContactHandler {
 public:
  static constexpr float kRefreshInterval = 0.1f;

  PhysicsMovementController() = default;
  PhysicsMovementController(const PhysicsMovementController& o)
      : Component(o), IMovementController(o), ContactHandler(o) {
    CopySettings(o);
  }
  PhysicsMovementController& operator=(const PhysicsMovementController& o) {
    CopySettings(o);
    return *this;
  }

  // IMovementController.
  glm::vec3 Velocity() const override { return velocity_; }
  void SetVelocity(const glm::vec3&) override {}
  bool IsGrounded() const override { return isGrounded_; }
  void Stop() override;
  void SetInput(float forwardInput, float rotationInput) override;
  bool MovementEnabled() const override { return movementEnabled_; }
  void SetMovementEnabled(bool enabled) override;
  float Speed() const override { return speed; }
  void SetSpeed(float s) override { speed = s; }
  float AngularSpeed() const override { return angularSpeed; }
  void SetAngularSpeed(float s) override { angularSpeed = s; }
  float ForwardInput() const override { return 1.0f; }
  float RotationInput() const override { return 1.0f; }
  float Rotation() const override { return rotation_; }
  void SetRotation(float) override {}

  // Movement and turn in the character's own axes, or movement in world
  // axes (x along world x, y along world z).
  void SetInput(glm::vec2 movement, float rotation, bool worldSpace);
  // Walks along the world direction of the input and turns to face it.
  void SetInput(glm::vec2 movement);
  void Jump();

  glm::vec2 Movement() const { return movement_; }
  bool WoldSpaceMovement() const { return worldSpaceInput_; }
  bool RotationFromMovement() const { return rotationFromMovement_; }
  const std::vector<engine::Ref<engine::Transform>>& GroundContacts() const { return groundContacts_; }

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFixedStep() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  float speed = 8.0f;
  float angularSpeed = 160.0f;
  float acceleration = 10.0f;
  float gravity = 10.0f;
  float jumpSpeed = 8.0f;
  bool invertRotationOnBackward = false;
  float skinWidth = 0.1f;
  float slopeLimit = 45.0f;
  bool alignToGround = true;
  float groundAlignSpeed = 4.0f;
  float faceMovementSpeed = 10.0f;
  engine::LayerSet groundLayers;
  engine::LayerSet collisionLayers;
  std::vector<engine::Ref<engine::Transform>> groundProbes;
  float groundProbeDistance = 0.7f;

 private:
  void CopySettings(const PhysicsMovementController& o);
  void StartRoutines();
  void DetectRest();
  void UpdateHeadingTarget(float dt);
  void BlendRotation(float dt);
  void UpdatePlanarVelocity(float dt);
  void UpdateVerticalSpeed(float dt);
  void ProbeGround();
  void DropInactiveContacts();
  bool IsWalkable(const glm::vec3& normal) const;
  bool Kinematic() const;
  void SetKinematic(bool kinematic);
  engine::Routine FindGround();
  engine::Routine RefreshActiveCollisions();

  engine::Ref<engine::Rigidbody> mBody;
  std::vector<engine::Ref<engine::Collider>> mColliders;

  glm::vec2 movement_{0.0f};
  float rotation_ = 0.0f;
  bool worldSpaceInput_ = false;
  bool rotationFromMovement_ = false;
  bool movementEnabled_ = true;

  bool isGrounded_ = false;
  bool probesGrounded_ = false;
  bool hasGroundContacts_ = false;
  double restStartTime_ = -1.0;
  std::vector<engine::Ref<engine::Transform>> groundContacts_;

  glm::vec3 localVelocity_{0.0f};
  float verticalSpeed_ = 0.0f;
  glm::vec3 velocity_{0.0f};

  glm::quat targetYaw_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat groundRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat currentTilt_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat currentYaw_{1.0f, 0.0f, 0.0f, 0.0f};

  bool started_ = false;
  bool reportedBadVelocity_ = false;
  engine::RoutineHandle findGround_;
  engine::RoutineHandle refreshContacts_;

  ENGINE_FIELDS(PhysicsMovementController, speed, angularSpeed, acceleration, gravity, jumpSpeed,
                invertRotationOnBackward, skinWidth, slopeLimit, alignToGround, groundAlignSpeed,
                faceMovementSpeed, groundLayers, collisionLayers, groundProbes, groundProbeDistance)
};

}  // namespace orvane::common
