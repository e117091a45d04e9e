/*
 * Drives a rigid body from stored input, once per physics step. SetInput leaves values that hold
 * until replaced and Jump sets the vertical speed; OnFixedStep then works out heading, planar
 * velocity and vertical speed, in that order, and writes rotation and velocity out. Ground
 * knowledge comes from two sides: collision callbacks keep a list of walkable contacts, and a
 * routine probes downward ten times a second. localVelocity_ and verticalSpeed_ carry over between
 * steps, while velocity_ is rebuilt from them.
 */
#include "orvane/common/movement/PhysicsMovementController.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "log/Log.hpp"
#include "orvane/common/movement/MovementVectors.hpp"
#include "orvane/common/movement/ObstacleCast.hpp"

namespace orvane::common {

ENGINE_COMPONENT(PhysicsMovementController);
ENGINE_TYPE(PhysicsMovementController);

namespace mv = movement_vectors;

namespace {
constexpr float kInputDeadZone = 0.01f;
// Compared with a squared length, so it stands for a speed of 0.1.
constexpr float kRestSpeedSq = 0.01f;
constexpr float kRestTurn = 0.5f;
constexpr float kFeedback = 0.2f;
constexpr float kHeadBumpAngle = 89.0f;
constexpr std::size_t kContactCapacity = 16;

bool InMask(int layer, engine::LayerMask mask) { return engine::PhysicsLayers::InMask(layer, mask); }

// One axis of the local velocity: input accelerates it, no input decays it
// (to zero at once when the decay would overshoot).
float DriveAxis(float value, float input, bool enabled, float rate) {
  // With acceleration 10 and a step of 0.02 the rate is 0.2: full input adds 0.2 per step, and
  // without input a value of 5 falls to 4, then 3.2. While movement is disabled, input counts as
  // none.
  if (std::abs(input) > kInputDeadZone && enabled) return value + rate * input;
  if (std::abs(value) > kInputDeadZone) {
    const float decay = rate * value;
    return std::abs(decay) > std::abs(value) ? 0.0f : value - decay;
  }
  return value;
}
}  // namespace

// Serves both the copy constructor and assignment, so a new setting must be added here as well as
// to ENGINE_FIELDS. Motion state, body and colliders stay out: OnCreate looks up the component's
// own.
void PhysicsMovementController::CopySettings(const PhysicsMovementController& o) {
  speed = o.speed;
  angularSpeed = o.angularSpeed;
  acceleration = o.acceleration;
  gravity = o.gravity;
  jumpSpeed = o.jumpSpeed;
  invertRotationOnBackward = o.invertRotationOnBackward;
  skinWidth = o.skinWidth;
  slopeLimit = o.slopeLimit;
  alignToGround = o.alignToGround;
  groundAlignSpeed = o.groundAlignSpeed;
  faceMovementSpeed = o.faceMovementSpeed;
  groundLayers = o.groundLayers;
  collisionLayers = o.collisionLayers;
  groundProbes = o.groundProbes;
  groundProbeDistance = o.groundProbeDistance;
}

void PhysicsMovementController::OnCreate() {
  mBody = GetComponent<engine::Rigidbody>();
  std::vector<engine::Collider*> colliders;
  GetObject().GetComponents(colliders);
  mColliders.assign(colliders.begin(), colliders.end());
  groundContacts_.reserve(kContactCapacity);
  // Only this component turns the body.
  if (engine::Rigidbody* body = mBody.Get()) body->constraints |= engine::kFreezeRotation;
}

void PhysicsMovementController::OnStart() {
  // Starts from the heading the object was placed with; otherwise the first step would turn it to
  // the identity yaw.
  targetYaw_ = mv::YawRotation(mv::Yaw(GetTransform().Rotation()));
  currentYaw_ = targetYaw_;
  started_ = true;
  StartRoutines();
}

// Does nothing before OnStart has run, which starts the routines itself.
void PhysicsMovementController::OnEnable() {
  // Switching the object off ended the ground routines; a character switched
  // on again (a pooled one) probes and cleans up as before.
  if (started_) StartRoutines();
}

void PhysicsMovementController::OnDisable() {
  // Contacts end with the body; their exits never reach a switched-off
  // component.
  groundContacts_.clear();
  hasGroundContacts_ = false;
}

void PhysicsMovementController::StartRoutines() {
  // OnStart and OnEnable both come here; the check keeps a second loop from running beside the
  // first.
  if (!IsRunning(findGround_)) findGround_ = StartRoutine(FindGround());
  if (!IsRunning(refreshContacts_)) refreshContacts_ = StartRoutine(RefreshActiveCollisions());
}

void PhysicsMovementController::Stop() {
  movement_ = glm::vec2(0.0f);
  rotation_ = 0.0f;
  localVelocity_ = glm::vec3(0.0f);
  // The vertical part and verticalSpeed_ stay, so a character stopped in the air goes on falling.
  velocity_ = glm::vec3(0.0f, velocity_.y, 0.0f);
  // Ends a turn toward the movement direction that is still being blended.
  targetYaw_ = currentYaw_;
}

void PhysicsMovementController::SetInput(float forwardInput, float rotationInput) {
  // The forward input goes into y, which drives the local z axis.
  movement_ = glm::vec2(0.0f, forwardInput);
  rotation_ = rotationInput;
  worldSpaceInput_ = false;
  rotationFromMovement_ = false;
}

void PhysicsMovementController::SetInput(glm::vec2 movement, float rotation, bool worldSpace) {
  movement_ = movement;
  rotation_ = rotation;
  worldSpaceInput_ = worldSpace;
  rotationFromMovement_ = false;
}

void PhysicsMovementController::SetInput(glm::vec2 movement) {
  movement_ = movement;
  rotation_ = 0.0f;
  worldSpaceInput_ = true;
  rotationFromMovement_ = true;
}

void PhysicsMovementController::SetMovementEnabled(bool enabled) {
  // Stops only on the change to disabled. Input set while disabled is still stored and takes
  // effect once movement is enabled again.
  if (!enabled && movementEnabled_) Stop();
  movementEnabled_ = enabled;
}

void PhysicsMovementController::Jump() {
  if (!isGrounded_ || !movementEnabled_) return;
  engine::Rigidbody* body = mBody.Get();
  const float rising = body ? body->Velocity().y : 0.0f;
  // A body already rising, say at 1 on a slope, jumps at 8 + 1 = 9; a falling one gets the plain
  // jump speed.
  verticalSpeed_ = jumpSpeed + (rising > 0.0f ? rising : 0.0f);
  SetKinematic(false);
}

bool PhysicsMovementController::Kinematic() const {
  const engine::Rigidbody* body = mBody.Get();
  return body && body->isKinematic;
}

void PhysicsMovementController::SetKinematic(bool kinematic) {
  if (engine::Rigidbody* body = mBody.Get()) body->isKinematic = kinematic;
}

bool PhysicsMovementController::IsWalkable(const glm::vec3& normal) const {
  // The comparison is strict: at a limit of 45, a slope of exactly 45 is not walkable. Contacts
  // and probes share this test.
  return mv::Angle(normal, mv::kUp) < slopeLimit;
}

void PhysicsMovementController::OnFixedStep() {
  const float dt = GetWorld().GetTime().fixedDeltaTime;
  // Taken before anything changes, so that a bad result can be rolled back whole. A NaN left in
  // localVelocity_ or verticalSpeed_ would carry into the following steps.
  const glm::vec3 lastVelocity = velocity_;
  const glm::vec3 lastLocal = localVelocity_;
  const float lastVertical = verticalSpeed_;

  hasGroundContacts_ = !groundContacts_.empty();
  isGrounded_ = hasGroundContacts_ || probesGrounded_;
  DetectRest();
  if (movementEnabled_) UpdateHeadingTarget(dt);
  BlendRotation(dt);
  // Yaw applies first and the ground tilt on top of it. This replaces the transform's rotation
  // even while movement is disabled.
  GetTransform().SetRotation(currentTilt_ * currentYaw_);
  UpdatePlanarVelocity(dt);
  UpdateVerticalSpeed(dt);

  if (!mv::IsFinite(velocity_) || !std::isfinite(verticalSpeed_)) {
    // A broken input must not reach the body; the last good motion stays.
    if (!reportedBadVelocity_)
      logging::Warn("movement", "{}: velocity is not finite, keeping the last one", Name());
    reportedBadVelocity_ = true;
    velocity_ = lastVelocity;
    localVelocity_ = lastLocal;
    verticalSpeed_ = lastVertical;
  } else {
    reportedBadVelocity_ = false;
  }
  engine::Rigidbody* body = mBody.Get();
  if (body && !body->isKinematic) body->SetVelocity(velocity_);
}

void PhysicsMovementController::DetectRest() {
  // Going kinematic clears the contact list, so being kinematic stands in for contacts here;
  // otherwise a resting body would wake at the next step. Without a grounded probe there is no
  // rest.
  const bool atRest = glm::dot(localVelocity_, localVelocity_) < kRestSpeedSq &&
                      verticalSpeed_ < kInputDeadZone && (hasGroundContacts_ || Kinematic()) &&
                      probesGrounded_ && std::abs(rotation_) < kRestTurn;
  if (!atRest) {
    // A negative time marks a character that is not at rest.
    restStartTime_ = -1.0;
    SetKinematic(false);
    return;
  }
  const double now = GetWorld().GetTime().time;
  if (restStartTime_ < 0.0) {
    restStartTime_ = now;
  } else if (now - restStartTime_ < 1.0) {
    groundContacts_.clear();
    SetKinematic(true);
  }
}

void PhysicsMovementController::UpdateHeadingTarget(float dt) {
  if (rotationFromMovement_) {
    if (glm::dot(movement_, movement_) > 0.01f)
      targetYaw_ = mv::LookRotation(glm::vec3(movement_.x, 0.0f, movement_.y), mv::kUp);
    return;
  }
  if (std::abs(rotation_) <= kInputDeadZone) return;
  // At speed 160, step 0.02 and full input the turn is 3.2. It is added to the heading the
  // transform has now, not to the previous target.
  float turn = angularSpeed * dt * rotation_;
  if (invertRotationOnBackward && movement_.y < -kInputDeadZone) turn = -turn;
  const engine::Transform& t = GetTransform();
  // The heading with the tilt taken out.
  const float heading = mv::Yaw(glm::inverse(mv::LookRotation(mv::kForward, t.Up())) * t.Rotation());
  targetYaw_ = mv::YawRotation(heading + turn);
}

void PhysicsMovementController::BlendRotation(float dt) {
  // The blend covers a share of what remains: a speed of 4 and a step of 0.02 close 8 percent of
  // the gap per step. Turn input skips the yaw blend and applies at once.
  currentTilt_ =
      alignToGround ? mv::Slerp(currentTilt_, groundRotation_, groundAlignSpeed * dt) : mv::Identity();
  currentYaw_ =
      rotationFromMovement_ ? mv::Slerp(currentYaw_, targetYaw_, faceMovementSpeed * dt) : targetYaw_;
}

void PhysicsMovementController::UpdatePlanarVelocity(float dt) {
  // What the body really did tells how much of the planned motion something
  // held back.
  if (glm::dot(movement_, movement_) > 0.01f) {
    if (const engine::Rigidbody* body = mBody.Get()) {
      // velocity_ and localVelocity_ still hold the last step's plan here, and the rotation
      // between them brings the body's velocity into local axes. For a plan of 8 and an actual 3
      // along it, the blend gives 7.
      glm::vec3 actual = mv::FromToRotation(velocity_, localVelocity_) * body->Velocity();
      actual.y = 0.0f;
      localVelocity_ = mv::Lerp(localVelocity_, actual, kFeedback);
    }
  }
  const float rate = acceleration * dt;
  localVelocity_.x = DriveAxis(localVelocity_.x, movement_.x, movementEnabled_, rate);
  localVelocity_.z = DriveAxis(localVelocity_.z, movement_.y, movementEnabled_, rate);

  const engine::Transform& t = GetTransform();
  const glm::quat frame =
      worldSpaceInput_ ? groundRotation_ : groundRotation_ * mv::YawRotation(mv::Yaw(t.Rotation()));
  // The axes are driven separately, so a diagonal could exceed the cap: (8, 8) is about 11.3 long
  // and is cut to about (5.7, 5.7) at speed 8.
  localVelocity_ = mv::ClampLength(localVelocity_, speed);
  velocity_ = frame * localVelocity_;
  // Each collider limits what the earlier ones left, so the cuts add up.
  for (const engine::Ref<engine::Collider>& collider : mColliders) {
    if (const engine::Collider* c = collider.Get())
      velocity_ = ObstacleCast::LimitVelocity(velocity_, t, slopeLimit, skinWidth, *c, collisionLayers, dt);
  }
  // Same direction, the swept length.
  localVelocity_ = mv::FromToRotation(velocity_, localVelocity_) * velocity_;
}

void PhysicsMovementController::UpdateVerticalSpeed(float dt) {
  // The upper bound on the speed lets a jump survive contacts that have not ended yet.
  if (Kinematic())
    verticalSpeed_ = 0.0f;
  else if (hasGroundContacts_ && verticalSpeed_ < kInputDeadZone)
    verticalSpeed_ = 0.0f;
  // Subtracted after the reset, so a standing character keeps a constant small downward speed, 0.2
  // at gravity 10 and a step of 0.02, instead of building up a fall.
  verticalSpeed_ -= gravity * dt;
  // Added rather than assigned, since planar motion along a slope has a vertical part of its own.
  // UpdatePlanarVelocity must run first because it overwrites velocity_.
  velocity_.y += verticalSpeed_;
}

void PhysicsMovementController::ProbeGround() {
  bool grounded = false;
  bool hasNormal = false;
  glm::vec3 normalSum(0.0f);
  const engine::Physics& physics = engine::Physics::Of(GetWorld());
  for (const engine::Ref<engine::Transform>& probe : groundProbes) {
    const engine::Transform* p = probe.Get();
    if (!p) continue;
    const auto hit =
        physics.Raycast(p->Position(), -mv::kUp, groundProbeDistance, collisionLayers | groundLayers);
    if (!hit || !hit->collider || !IsWalkable(hit->hit.normal)) continue;
    const int layer = hit->collider->GetObject().Layer();
    // The two masks answer different questions: collisionLayers supplies the normal to tilt to,
    // groundLayers decides whether the character is grounded. A layer in both does both.
    if (InMask(layer, collisionLayers)) {
      hasNormal = true;
      normalSum += hit->hit.normal;
    }
    if (InMask(layer, groundLayers)) grounded = true;
  }
  // Without a usable normal the target is upright, so a character in the air gradually
  // straightens.
  if (!hasNormal) normalSum = mv::kUp;
  // The sum needs no division, since only its direction matters. Projecting forward onto the plane
  // gives a tilt; the yaw is kept separately.
  groundRotation_ = mv::LookRotation(mv::ProjectOnPlane(mv::kForward, normalSum), normalSum);
  probesGrounded_ = grounded;
}

void PhysicsMovementController::DropInactiveContacts() {
  // A destroyed or switched-off object would otherwise keep the character grounded for as long as
  // its entry stayed listed.
  std::erase_if(groundContacts_, [](const engine::Ref<engine::Transform>& t) {
    return !t.Get() || !t->GetObject().ActiveInHierarchy();
  });
}

engine::Routine PhysicsMovementController::FindGround() {
  for (;;) {
    ProbeGround();
    co_await engine::WaitSeconds{kRefreshInterval};
  }
}

engine::Routine PhysicsMovementController::RefreshActiveCollisions() {
  for (;;) {
    DropInactiveContacts();
    co_await engine::WaitSeconds{kRefreshInterval};
  }
}

void PhysicsMovementController::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.object) return;
  engine::Transform* other = &collision.object->GetTransform();
  // One entry per object, however many contacts it reports, because OnCollisionExit removes
  // entries by transform.
  for (const auto& t : groundContacts_)
    if (t.Get() == other) return;
  const bool groundLayer = InMask(collision.object->Layer(), groundLayers);
  for (const engine::ContactPoint& point : collision.contacts) {
    if (IsWalkable(point.normal)) {
      groundContacts_.emplace_back(other);
      return;
    }
    // A rising character that bumps its head takes the rise the body kept.
    if (groundLayer && mv::Angle(point.normal, -mv::kUp) < kHeadBumpAngle &&
        verticalSpeed_ > kInputDeadZone) {
      // Otherwise a jump at 8 under gravity 10 would go on pushing at the ceiling for up to 0.8
      // seconds.
      if (const engine::Rigidbody* body = mBody.Get()) verticalSpeed_ = body->Velocity().y;
    }
  }
}

void PhysicsMovementController::OnCollisionExit(const engine::Collision& collision) {
  if (!collision.object) return;
  const engine::Transform* other = &collision.object->GetTransform();
  std::erase_if(groundContacts_,
                [other](const engine::Ref<engine::Transform>& t) { return t.Get() == other; });
}

}  // namespace orvane::common
