#pragma once
#include <glm/vec3.hpp>

namespace orvane::common {

// What every mover of a character offers. Input, commands, effects,
// animation and networking reach the mover only through this, from the
// character's cache.
class IMovementController {
 public:
  virtual ~IMovementController() = default;

  virtual glm::vec3 Velocity() const = 0;
  virtual void SetVelocity(const glm::vec3& velocity) = 0;
  virtual bool IsGrounded() const = 0;
  virtual void Stop() = 0;
  virtual void SetInput(float forwardInput, float rotationInput) = 0;
  virtual bool MovementEnabled() const = 0;
  virtual void SetMovementEnabled(bool enabled) = 0;
  virtual float Speed() const = 0;
  virtual void SetSpeed(float speed) = 0;
  virtual float AngularSpeed() const = 0;
  virtual void SetAngularSpeed(float degreesPerSecond) = 0;
  virtual float ForwardInput() const = 0;
  virtual float RotationInput() const = 0;
  // Degrees per second about the up axis; positive turns right.
  virtual float Rotation() const = 0;
  virtual void SetRotation(float degreesPerSecond) = 0;
};

}  // namespace orvane::common
