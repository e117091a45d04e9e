/*
 * Each frame turns the character by its rotation input, derives a planar velocity from the last
 * velocity and the forward input, and adds a constant fall speed. OnBeforeMove listeners run next,
 * and then the engine's character controller moves by the result. The velocity the controller
 * reports back is stored and becomes the starting point of the next frame.
 */
#include "orvane/common/characters/CharacterMovementController.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/CharacterController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::common {

ENGINE_COMPONENT(CharacterMovementController);
ENGINE_TYPE(CharacterMovementController);

namespace {
constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 kWorldForward(0.0f, 0.0f, 1.0f);

// The shortest rotation taking direction a onto direction b (identity for
// zero-length vectors).
glm::quat FromToRotation(const glm::vec3& a, const glm::vec3& b) {
  const float la = glm::length(a);
  const float lb = glm::length(b);
  if (la < 1e-6f || lb < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  return glm::rotation(a / la, b / lb);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
  const glm::vec3 d = target - current;
  const float dist = glm::length(d);
  // Stops exactly on the target instead of overshooting, and the tiny-distance test keeps the
  // division below from dividing by zero.
  if (dist <= maxDelta || dist < 1e-9f) return target;
  return current + d / dist * maxDelta;
}
}  // namespace

void CharacterMovementController::OnCreate() {
  controller_ = GetComponent<engine::CharacterController>();
  // Without a cache the template's switches stay as well.
  cache_ = GetComponent<CharacterCache>();
  // Only the local player's character keeps the switches of its template.
  if (CharacterCache* cache = cache_.Get(); cache && !(cache->IsMine() && cache->IsPlayer())) {
    movementEnabled = true;
    rotationEnabled = true;
  }
}

bool CharacterMovementController::IsGrounded() const {
  const engine::CharacterController* c = controller_.Get();
  return c && c->IsGrounded();
}

void CharacterMovementController::Stop() {
  velocity_.x = 0.0f;
  velocity_.z = 0.0f;
  forwardInput_ = 0.0f;
  rotationInput_ = 0.0f;
}

void CharacterMovementController::OnFrame() {
  const float dt = GetWorld().GetTime().deltaTime;
  // Turning comes first so that the planar velocity below follows the new facing.
  if (movementEnabled && rotationEnabled) RotateCharacter(dt);
  // The old velocity must be copied before it is overwritten. The fall speed is set anew rather
  // than added up, so falling never accelerates, and with movement off the planar part drops to
  // zero at once.
  const glm::vec3 previous = velocity_;
  velocity_ = glm::vec3(0.0f, -kFallSpeed, 0.0f);
  if (movementEnabled) velocity_ += CalculatePlanarVelocity(previous, dt);
  // A character held still with no listener and no controller is done here.
  if (!OnBeforeMove.Empty() || controller_.Get()) MoveCharacter(dt);
}

void CharacterMovementController::RotateCharacter(float dt) {
  // Degrees per second: input 1 at 160 over a 0.02 s frame turns 3.2 degrees.
  rotation_ = rotationInput_ * angularSpeed;
  engine::Transform& t = GetTransform();
  // About +Y a positive angle takes +Z (forward) toward +X (right).
  const glm::quat turn = glm::angleAxis(glm::radians(rotation_ * dt), t.Up());
  t.SetRotation(glm::normalize(turn * t.Rotation()));
}

void CharacterMovementController::MoveCharacter(float dt) {
  // Listeners may replace the velocity through SetVelocity, so they must run before Move reads it.
  if (!OnBeforeMove.Empty()) OnBeforeMove.Invoke();
  engine::CharacterController* c = controller_.Get();
  if (!c) return;
  c->Move(velocity_ * dt);
  velocity_ = c->Velocity();
}

glm::vec3 CharacterMovementController::CalculatePlanarVelocity(const glm::vec3& previous, float dt) const {
  glm::vec3 flatForward = GetTransform().Forward();
  flatForward.y = 0.0f;
  // A character facing straight up or down has no planar direction to normalize.
  flatForward = glm::length(flatForward) > 1e-6f ? glm::normalize(flatForward) : kWorldForward;

  glm::quat tilt(1.0f, 0.0f, 0.0f, 0.0f);
  if (IsGrounded()) {
    const glm::vec3 flat(previous.x, 0.0f, previous.z);
    // Lays the velocity flat without losing speed: (0, -3, 4) on a slope becomes (0, 0, 5), where
    // just clearing y would leave 4. In the air the tilt stays identity and only the vertical part
    // is dropped.
    tilt = FromToRotation(previous, flat);
  }
  glm::vec3 current = tilt * previous;
  current.y = 0.0f;

  // The sign of the input survives, so -1 with a backward speed of 4 gives -4, against the facing.
  const float targetSpeed =
      forwardInput_ < -kInputDeadZone ? forwardInput_ * backwardSpeed : forwardInput_ * speed;
  const glm::vec3 target = FromToRotation(kWorldForward, flatForward) * glm::vec3(0.0f, 0.0f, targetSpeed);

  const float currentSq = glm::dot(current, current);
  const float targetSq = glm::dot(target, target);
  // Slowing down and speeding up have their own rates. At 0.02 s per frame, a start from rest
  // gains 0.2 per frame and a stop loses 0.4.
  if (currentSq > targetSq)
    current = MoveTowards(current, target, deceleration * dt);
  else if (currentSq < targetSq)
    current = MoveTowards(current, target, acceleration * dt);
  // Undoes the tilt so that the new velocity follows the slope again.
  return glm::inverse(tilt) * current;
}

}  // namespace orvane::common
