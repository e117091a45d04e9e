/*
 * Sorts nearby capsules into two lists, those merely touching and those overlapped deeply enough
 * to block, and subtracts the velocity towards the blocking ones. Trigger callbacks fill the first
 * list; CheckPenetration moves entries to the second, called on entry and again every frame by a
 * routine. RemoveBlockedVelocity, hooked to the mover's OnBeforeMove, reads the second list and
 * drops entries that no longer overlap. OnCreate has to run before OnEnable, which subscribes to
 * the mover and starts the routine that OnCreate prepares.
 */
#include "orvane/common/movement/CustomCollisionHandler.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/common/movement/MovementVectors.hpp"

namespace orvane::common {

ENGINE_COMPONENT(CustomCollisionHandler);
ENGINE_TYPE(CustomCollisionHandler);

namespace mv = movement_vectors;

namespace {
using CapsuleRefs = std::vector<engine::Ref<engine::CapsuleCollider>>;

bool Holds(const CapsuleRefs& list, const engine::Collider* c) {
  return std::any_of(list.begin(), list.end(), [c](const auto& r) { return r.Get() == c; });
}
// Compares addresses through the base type, so OnTriggerExit can pass a collider of another shape;
// one that is not in the list changes nothing.
void Remove(CapsuleRefs& list, const engine::Collider* c) {
  std::erase_if(list, [c](const auto& r) { return r.Get() == c; });
}
bool Gone(const engine::Ref<engine::CapsuleCollider>& r) { return !r.Get() || !r->IsActiveAndEnabled(); }

glm::vec3 CentreOf(const engine::Transform& t, const glm::vec3& c) {
  return t.Position() + t.Right() * c.x + t.Up() * c.y + t.Forward() * c.z;
}
}  // namespace

void CustomCollisionHandler::OnCreate() {
  CharacterCache* cache = GetComponent<CharacterCache>();
  if (cache) {
    // References that are already set win; the cache only fills the empty ones.
    if (!mMovementController.Get())
      mMovementController =
          dynamic_cast<CharacterMovementController*>(cache->GetCachedComponent<IMovementController>());
    if (!mCollider.Get()) mCollider = cache->GetCachedComponent<engine::CharacterController>();
  }
  updateRoutine_ = UpdateAppliedColliders();
  // Only the local player is kept out of the others.
  if (!cache || !cache->IsMine() || !cache->IsPlayer()) engine::Destroy(this, 0.0f);
}

void CustomCollisionHandler::OnEnable() {
  if (CharacterMovementController* mover = mMovementController.Get())
    beforeMove_ = mover->OnBeforeMove.Add(this, &CustomCollisionHandler::RemoveBlockedVelocity);
  else
    logging::Warn("movement", "{}: CustomCollisionHandler needs a CharacterMovementController", Name());
  running_ = StartRoutine(updateRoutine_);
}

void CustomCollisionHandler::OnDisable() {
  if (CharacterMovementController* mover = mMovementController.Get()) mover->OnBeforeMove.Remove(beforeMove_);
  beforeMove_ = 0;
  StopRoutine(running_);
}

bool CustomCollisionHandler::IsAffectingLayer(int layer) const {
  return engine::PhysicsLayers::InMask(layer, affectingLayers);
}

void CustomCollisionHandler::OnTriggerEnter(engine::Collider& other) {
  if (!IsAffectingLayer(other.GetObject().Layer())) return;
  // Only capsules are handled; other shapes on these layers pass through.
  auto* capsule = dynamic_cast<engine::CapsuleCollider*>(&other);
  if (!capsule || Holds(touchingColliders_, capsule)) return;
  touchingColliders_.emplace_back(capsule);
  CheckPenetration(*capsule);
}

void CustomCollisionHandler::OnTriggerExit(engine::Collider& other) {
  if (!IsAffectingLayer(other.GetObject().Layer())) return;
  Remove(touchingColliders_, &other);
  Remove(appliedColliders_, &other);
}

// Overlap of two circles seen from above, height ignored: radii 0.3 and 0.4 with centres 0.5 apart
// give 0.2, and a negative result is a gap. Without an own controller it returns 0, which does not
// exceed the default depth and is not a gap either.
float CustomCollisionHandler::GetPenetration(const engine::CapsuleCollider& capsule) const {
  const engine::CharacterController* own = mCollider.Get();
  if (!own) return 0.0f;
  glm::vec3 d = CentreOf(GetTransform(), own->Center()) - CentreOf(capsule.GetTransform(), capsule.Center());
  d.y = 0.0f;
  return own->radius + capsule.Radius() - glm::length(d);
}

void CustomCollisionHandler::CheckPenetration(engine::CapsuleCollider& collider) {
  if (GetPenetration(collider) <= penetrationDepth) return;
  if (!Holds(appliedColliders_, &collider)) appliedColliders_.emplace_back(&collider);
  Remove(touchingColliders_, &collider);
}

// The direction is left unnormalised; dividing by its squared length does the scaling and the
// projection at once. For a direction of (2, 0, 0) and a velocity of (3, 0, 1), along is 6 and d2
// is 4, so the result is (3, 0, 0).
glm::vec3 CustomCollisionHandler::GetVelocityTowards(const glm::vec3& velocity,
                                                     const engine::CapsuleCollider& collider) const {
  const engine::Transform& t = GetTransform();
  const glm::vec3 direction = mv::ProjectOnPlane(collider.GetTransform().Position() - t.Position(), t.Up());
  const float along = glm::dot(velocity, direction);
  const float d2 = glm::dot(direction, direction);
  // Moving away gives no part to remove, and the length check avoids dividing by zero when both
  // stand on the same spot.
  if (along < 0.0f || d2 < mv::kTiny * mv::kTiny) return glm::vec3(0.0f);
  return direction * (along / d2);
}

void CustomCollisionHandler::RemoveBlockedVelocity() {
  if (appliedColliders_.empty()) return;
  CharacterMovementController* mover = mMovementController.Get();
  if (!mover) return;
  const glm::vec3 v = mover->Velocity();
  // Every part comes from the same velocity, so two blockers in nearly the
  // same direction take that direction off twice.
  glm::vec3 removed(0.0f);
  std::erase_if(appliedColliders_, [&](const engine::Ref<engine::CapsuleCollider>& r) {
    // Blocking starts above penetrationDepth but ends only below zero overlap, so with a depth of
    // 0.1 a pair at 0.05 keeps its state and does not flicker.
    if (Gone(r) || GetPenetration(*r) < 0.0f) return true;
    removed += GetVelocityTowards(v, *r);
    return false;
  });
  mover->SetVelocity(v - removed);
}

engine::Routine CustomCollisionHandler::UpdateAppliedColliders() {
  for (;;) {
    std::erase_if(touchingColliders_, Gone);
    // CheckPenetration moves entries out of the list it is called from, so
    // it walks over a snapshot by index from the back.
    for (std::size_t i = touchingColliders_.size(); i-- > 0;) {
      if (i < touchingColliders_.size())
        if (engine::CapsuleCollider* c = touchingColliders_[i].Get()) CheckPenetration(*c);
    }
    // Checking again each frame catches a capsule that was too shallow when it entered the trigger
    // and was pressed deeper later.
    co_await engine::WaitFrame{};
  }
}

}  // namespace orvane::common
