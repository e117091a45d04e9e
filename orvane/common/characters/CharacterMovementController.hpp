#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/IMovementController.hpp"

namespace engine {
class CharacterController;
}

namespace orvane::common {

class CharacterCache;

// Moves a character with the engine's character controller: turns it about
// its up axis by the rotation input and drives it along its facing by the
// forward input, with a fixed acceleration and deceleration and a constant
// fall speed. Listeners of OnBeforeMove may correct the velocity each frame
// before the move.
class CharacterMovementController : public engine::Component, public IMovementController {
 public:
  static constexpr float kFallSpeed = 20.0f;
  static constexpr float kInputDeadZone = 0.01f;

  CharacterMovementController() = default;
  CharacterMovementController(const CharacterMovementController& o)
      : Component(o),
        speed(o.speed),
        backwardSpeed(o.backwardSpeed),
        angularSpeed(o.angularSpeed),
        movementEnabled(o.movementEnabled),
        rotationEnabled(o.rotationEnabled) {}
  CharacterMovementController& operator=(const CharacterMovementController& o) {
    speed = o.speed;
    backwardSpeed = o.backwardSpeed;
    angularSpeed = o.angularSpeed;
    movementEnabled = o.movementEnabled;
    rotationEnabled = o.rotationEnabled;
    return *this;
  }

  glm::vec3 Velocity() const override { return velocity_; }
  void SetVelocity(const glm::vec3& v) override { velocity_ = v; }
  bool IsGrounded() const override;
  void Stop() override;
  void SetInput(float forwardInput, float rotationInput) override {
    forwardInput_ = forwardInput;
    rotationInput_ = rotationInput;
  }
  bool MovementEnabled() const override { return movementEnabled; }
  void SetMovementEnabled(bool enabled) override {
    if (!enabled && movementEnabled) Stop();
    movementEnabled = enabled;
  }
  float Speed() const override { return speed; }
  void SetSpeed(float s) override { speed = s; }
  float AngularSpeed() const override { return angularSpeed; }
  void SetAngularSpeed(float s) override { angularSpeed = s; }
  float ForwardInput() const override { return forwardInput_; }
  float RotationInput() const override { return rotationInput_; }
  float Rotation() const override { return rotation_; }
  void SetRotation(float r) override { rotation_ = r; }

  float BackwardSpeed() const { return backwardSpeed; }
  void SetBackwardSpeed(float s) { backwardSpeed = s; }
  bool RotationEnabled() const { return rotationEnabled; }
  void SetRotationEnabled(bool enabled) { rotationEnabled = enabled; }

  void OnCreate() override;
  void OnFrame() override;

  // The planar velocity the input drives toward, from the previous velocity
  // (laid back onto the slope it followed).
  glm::vec3 CalculatePlanarVelocity(const glm::vec3& previous, float dt) const;

  engine::Callbacks<> OnBeforeMove;

  float speed = 8.0f;
  float backwardSpeed = 4.0f;
  float angularSpeed = 160.0f;
  float acceleration = 10.0f;
  float deceleration = 20.0f;
  bool movementEnabled = true;
  bool rotationEnabled = true;

 private:
  // Turns by the input; called with movement and rotation on. Both are out
  // of line so that the frame of a character held still stays a few loads
  // and compares.
  [[gnu::noinline]] void RotateCharacter(float dt);
  // Lets the listeners correct the velocity, then moves the controller by it.
  [[gnu::noinline]] void MoveCharacter(float dt);

  engine::Ref<engine::CharacterController> controller_;
  engine::Ref<CharacterCache> cache_;
  float forwardInput_ = 0.0f;
  float rotationInput_ = 0.0f;
  glm::vec3 velocity_{0.0f};
  float rotation_ = 0.0f;

  ENGINE_FIELDS(CharacterMovementController, speed, backwardSpeed, angularSpeed, movementEnabled,
                rotationEnabled)
};

}  // namespace orvane::common
