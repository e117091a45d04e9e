#include "engine/physics/CharacterController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Physics.hpp"

namespace engine {

ENGINE_COMPONENT(CharacterController);
ENGINE_TYPE(CharacterController);

// The settings are listed once, in the assignment; the runtime state of the
// copy starts fresh.
CharacterController::CharacterController(const CharacterController& o) : Collider(o) { *this = o; }

CharacterController& CharacterController::operator=(const CharacterController& o) {
  Collider::operator=(o);
  height = o.height;
  radius = o.radius;
  slopeLimit = o.slopeLimit;
  stepOffset = o.stepOffset;
  skinWidth = o.skinWidth;
  minMoveDistance = o.minMoveDistance;
  return *this;
}

CharacterController::~CharacterController() = default;

ShapeDef CharacterController::Shape(glm::vec3 scale) const {
  const glm::vec3 a = glm::abs(scale);
  const float r = std::abs(radius) * std::max(a.x, a.z);
  return ShapeDef::Capsule(r, std::max(std::abs(height) * a.y, 2.0f * r), 1, Center() * scale);
}

CharacterMoverDef CharacterController::MakeDef() const {
  const Transform& t = GetTransform();
  const ShapeDef s = Shape(t.LossyScale());
  CharacterMoverDef d;
  d.height = s.height;
  d.radius = s.radius;
  d.centre = t.Rotation() * s.centre;
  d.slopeLimit = slopeLimit;
  d.stepOffset = stepOffset;
  d.skinWidth = skinWidth;
  d.minMoveDistance = minMoveDistance;
  d.layer = GetObject().Layer();
  d.user = key_;
  d.group = GetObject().InstanceId();
  return d;
}

void CharacterController::OnEnable() {
  physics_ = &Physics::Of(GetWorld());
  if (!key_) key_ = physics_->Register(this);
  if (!mover_) {
    mover_ = std::make_unique<CharacterMover>(physics_->Bodies(), MakeDef(), GetTransform().Position());
    defInputs_.reset();
    mover_->SetHitListener([this](const ControllerHit& h) { OnMoverHit(h); });
    body_ = mover_->Body();
  }
  mover_->SetEnabled(true);
  mover_->SetPosition(lastWritten_ = GetTransform().Position());
}

void CharacterController::OnDisable() {
  if (mover_) mover_->SetEnabled(false);
}

void CharacterController::OnDestroy() {
  if (moving_ && mover_) {
    mover_->SetEnabled(false);
    retired_ = std::move(mover_);
  }
  mover_.reset();
  body_ = {};
  if (physics_) physics_->Unregister(key_);
  key_ = 0;
}

CharacterController::DefInputs CharacterController::Inputs() const {
  return {height, radius, slopeLimit, stepOffset, skinWidth, minMoveDistance, Center(), GetObject().Layer()};
}

void CharacterController::Sync() {
  if (!mover_) return;
  // The same settings on the same pose make the same mover settings, which
  // the mover was given (or already had) when they were last worked out.
  const DefInputs inputs = Inputs();
  if (!defInputs_ || !(*defInputs_ == inputs) || !defPoseWatch_.Unchanged(GetTransform())) {
    defInputs_ = inputs;
    defPoseWatch_.Note(GetTransform());
    const CharacterMoverDef d = MakeDef();
    const CharacterMoverDef& cur = mover_->Def();
    if (d.height != cur.height || d.radius != cur.radius || d.centre != cur.centre ||
        d.slopeLimit != cur.slopeLimit || d.stepOffset != cur.stepOffset || d.skinWidth != cur.skinWidth ||
        d.minMoveDistance != cur.minMoveDistance || d.layer != cur.layer)
      mover_->SetDef(d);
  }
  if (physics_->Bodies().Trigger(body_) != IsTrigger()) physics_->Bodies().SetTrigger(body_, IsTrigger());
  // The game placed the object: the capsule goes with it.
  const glm::vec3 p = GetTransform().Position();
  if (p != lastWritten_) {
    mover_->SetPosition(p);
    lastWritten_ = p;
  }
}

float CharacterController::FrameTime() const {
  const Time& time = GetWorld().GetTime();
  return time.inFixedStep ? time.fixedDeltaTime : time.deltaTime;
}

std::uint8_t CharacterController::Move(glm::vec3 displacement) {
  if (!mover_ || !IsActiveAndEnabled()) return std::uint8_t{kCollisionNone};
  Sync();
  moving_ = true;
  const std::uint8_t flags = mover_->Move(displacement, FrameTime());
  moving_ = false;
  if (!mover_) return flags;  // destroyed by a hit handler
  lastWritten_ = mover_->Position();
  GetTransform().SetPosition(lastWritten_);
  return flags;
}

bool CharacterController::SimpleMove(glm::vec3 speed) {
  if (!mover_ || !IsActiveAndEnabled()) return false;
  Sync();
  moving_ = true;
  const bool grounded = mover_->SimpleMove(speed, FrameTime());
  moving_ = false;
  if (!mover_) return grounded;  // destroyed by a hit handler
  lastWritten_ = mover_->Position();
  GetTransform().SetPosition(lastWritten_);
  return grounded;
}

void CharacterController::FindHitReceivers() {
  const Object& o = GetObject();
  receivers_.clear();
  for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
    Component* c = o.ComponentAt(i);
    if (auto* handler = ComponentAs<ContactHandler>(c)) receivers_.push_back({c, handler, i});
  }
  receiversVersion_ = o.ComponentsVersion();
  ++receiversFound_;
}

void CharacterController::OnMoverHit(const ControllerHit& h) {
  if (!Alive()) return;  // an earlier hit's handler destroyed it
  ControllerColliderHit hit;
  hit.controller = this;
  hit.collider = physics_ ? physics_->ColliderOf(h.user) : nullptr;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.moveDirection = h.moveDirection;
  hit.moveLength = h.moveLength;
  onHit.Invoke(hit);
  if (!HitReceiversHold()) FindHitReceivers();
  // Each handler is sent the hit in component order, as a walk of the
  // components at that moment would. A handler that adds or removes a
  // component (or moves this controller again) leaves the rest to such a
  // walk, from the next place on.
  const std::uint64_t found = receiversFound_;
  std::size_t next = 0;
  for (std::size_t i = 0; i < receivers_.size(); ++i) {
    const HitReceiver r = receivers_[i];
    if (r.component->IsActiveAndEnabled()) r.handler->OnControllerHit(hit);
    next = r.at + 1;
    if (found != receiversFound_ || !HitReceiversHold()) {
      const Object& o = GetObject();
      for (std::size_t j = next; j < o.ComponentCount(); ++j) {
        Component* c = o.ComponentAt(j);
        if (auto* handler = ComponentAs<ContactHandler>(c); handler && c->IsActiveAndEnabled())
          handler->OnControllerHit(hit);
      }
      return;
    }
  }
}

}  // namespace engine
