/*
 * Passes a component's mass, drag, gravity and freeze settings, plus forces and velocities, to the
 * physics body owned by the object's primary collider. No body id is stored here: calls that touch
 * the body go through Ready(), which finds the collider, syncs it and returns its current body.
 * Settings are plain fields, so edits reach the world later, when Apply compares them with the
 * last values sent.
 */
#include "engine/physics/Rigidbody.hpp"

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"

namespace engine {

ENGINE_COMPONENT(Rigidbody);
ENGINE_TYPE(Rigidbody);

// The settings are listed once, in the assignment; the runtime state of the
// copy starts fresh.
Rigidbody::Rigidbody(const Rigidbody& o) : Component(o) { *this = o; }

// The applied values are left alone, so a target that already has a body still remembers what that
// body was given, and its next Apply sends just the differences.
Rigidbody& Rigidbody::operator=(const Rigidbody& o) {
  mass = o.mass;
  drag = o.drag;
  angularDrag = o.angularDrag;
  useGravity = o.useGravity;
  isKinematic = o.isKinematic;
  constraints = o.constraints;
  return *this;
}

Collider* Rigidbody::PrimaryCollider() const {
  const Object& o = GetObject();
  for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
    Component* c = o.ComponentAt(i);
    auto* collider = ComponentAs<Collider>(c);
    if (collider && collider->Enabled() && !ComponentAs<CharacterController>(c)) return collider;
  }
  return nullptr;
}

void Rigidbody::Describe(BodyDef& def) const {
  def.mass = mass;
  def.drag = drag;
  def.angularDrag = angularDrag;
  def.useGravity = useGravity;
  def.freeze = constraints;
}

// Sends a setting when it differs from the last value sent, or all of them when force is set, as a
// body that has received none needs. Changing mass from 1 to 2 calls SetMass once; the next Apply
// finds 2 equal to 2 and skips it. Both drags share one call, so a change in either resends the
// pair.
void Rigidbody::Apply(PhysicsWorld& world, BodyId body, bool force) {
  if (force || mass != appliedMass_) world.SetMass(body, appliedMass_ = mass);
  if (force || drag != appliedDrag_ || angularDrag != appliedAngularDrag_)
    world.SetDrag(body, appliedDrag_ = drag, appliedAngularDrag_ = angularDrag);
  if (force || useGravity != appliedGravity_) world.SetUseGravity(body, appliedGravity_ = useGravity);
  if (force || constraints != appliedConstraints_) world.SetFreeze(body, appliedConstraints_ = constraints);
}

void Rigidbody::OnCreate() {
  // The object's colliders keep the body they found; there may be a new
  // first one now.
  const Object& o = GetObject();
  for (std::size_t i = 0; i < o.ComponentCount(); ++i)
    if (auto* collider = ComponentAs<Collider>(o.ComponentAt(i))) collider->ForgetOwnBody();
}

void Rigidbody::OnEnable() {
  if (Collider* c = PrimaryCollider()) c->Sync();
}

void Rigidbody::OnDisable() {
  // The collider turns static at its next sync; do it now so queries agree.
  if (Collider* c = PrimaryCollider(); c && c->IsActiveAndEnabled()) c->Sync();
}

// Null without an active primary collider. Callers dereference it only after Ready() returned a
// body, which has already passed the same collider test.
PhysicsWorld* Rigidbody::World() const {
  Collider* c = PrimaryCollider();
  return c && c->IsActiveAndEnabled() ? &Physics::Of(GetWorld()).Bodies() : nullptr;
}

BodyId Rigidbody::Ready() const {
  Collider* c = PrimaryCollider();
  // An empty id makes setters do nothing and getters return zero or false.
  if (!c || !c->IsActiveAndEnabled() || !IsActiveAndEnabled()) return {};
  c->Sync();
  return c->Body();
}

glm::vec3 Rigidbody::Velocity() const {
  const BodyId b = Ready();
  return b ? World()->Velocity(b) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(glm::vec3 v) {
  if (const BodyId b = Ready()) World()->SetVelocity(b, v);
}

glm::vec3 Rigidbody::AngularVelocity() const {
  const BodyId b = Ready();
  return b ? World()->AngularVelocity(b) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(glm::vec3 w) {
  if (const BodyId b = Ready()) World()->SetAngularVelocity(b, w);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  const BodyId b = Ready();
  if (!b) return;
  PhysicsWorld& w = *World();
  // The floor keeps the mass factor positive: with mass 2 an acceleration of 3 becomes a force of
  // 6, with mass 0 it becomes 0.0003.
  const float m = std::max(mass, 1e-4f);
  switch (mode) {
    case ForceMode::Force:
      w.AddForce(b, force);
      break;
    case ForceMode::Acceleration:
      w.AddForce(b, force * m);
      break;
    case ForceMode::Impulse:
      w.AddImpulse(b, force);
      break;
    case ForceMode::VelocityChange:
      w.AddImpulse(b, force * m);
      break;
  }
}

void Rigidbody::AddTorque(glm::vec3 torque) {
  if (const BodyId b = Ready()) World()->AddTorque(b, torque);
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position) {
  if (const BodyId b = Ready()) World()->AddForceAtPosition(b, force, position);
}

void Rigidbody::MovePosition(glm::vec3 position) {
  // The transform moves even without a collider or while this component is disabled; the sync
  // comes second so that it runs with the new position in place.
  GetTransform().SetPosition(position);
  if (Collider* c = PrimaryCollider(); c && c->IsActiveAndEnabled()) c->Sync();
}

void Rigidbody::MoveRotation(glm::quat rotation) {
  GetTransform().SetRotation(rotation);
  if (Collider* c = PrimaryCollider(); c && c->IsActiveAndEnabled()) c->Sync();
}

glm::vec3 Rigidbody::Position() const { return GetTransform().Position(); }
glm::quat Rigidbody::Rotation() const { return GetTransform().Rotation(); }

bool Rigidbody::IsSleeping() const {
  const BodyId b = Ready();
  return b && World()->Sleeping(b);
}

void Rigidbody::Sleep() {
  if (const BodyId b = Ready()) World()->Sleep(b);
}

void Rigidbody::WakeUp() {
  if (const BodyId b = Ready()) World()->WakeUp(b);
}

}  // namespace engine
