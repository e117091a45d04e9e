/*
 * Steers a character towards its locked target by feeding forward and rotation inputs to its
 * movement controller. OnStart looks up the components and subscribes to the lock callbacks, which
 * set and clear followed_. While that is set, OnFrame asks Steer for the inputs and passes them
 * on. Directions and distances are taken on the ground plane, with height removed.
 */
#include "orvane/game/fighting/FollowController.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/VectorMath.hpp"
#include "engine/physics/Collider.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/common/movement/ColliderRadius.hpp"
#include "orvane/game/fighting/TargetController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(FollowController);
ENGINE_TYPE(FollowController);

namespace {
glm::vec3 Flat(glm::vec3 v) { return glm::vec3(v.x, 0.0f, v.z); }
// A vector with no horizontal part gives zero instead of a division by zero, as for a target
// straight overhead.
glm::vec3 FlatDirection(glm::vec3 v) {
  const glm::vec3 f = Flat(v);
  const float l = glm::length(f);
  return l > 0.0f ? f / l : glm::vec3(0.0f);
}
float MaxComponent(const engine::Transform& t) {
  const glm::vec3 s = t.LossyScale();
  return std::max({s.x, s.y, s.z});
}
glm::vec3 BoundsCentre(const engine::Collider& c) {
  glm::vec3 lo, hi;
  c.Bounds(lo, hi);
  return (lo + hi) * 0.5f;
}
}  // namespace

void FollowController::OnStart() {
  cache_ = GetComponent<common::CharacterCache>();
  common::CharacterCache* cache = cache_.Get();
  if (!cache) {
    logging::Warn("fighting", "FollowController on {} has no CharacterCache", Name());
    return;
  }
  mover_ = cache->GetCachedComponent<common::CharacterMovementController>();
  ownCollider_ = cache->GetCachedComponent<engine::Collider>();
  if (auto* targets = cache->GetCachedComponent<TargetController>()) {
    targets->OnLockTargetFound().Add(this, &FollowController::StartFollowing);
    targets->OnLockTargetLost().Add(this, &FollowController::StopFollowing);
  }
}

void FollowController::StartFollowing(common::CharacterCache* target) {
  followed_ = target;
  targetCollider_ = target ? target->GetCachedComponent<engine::Collider>() : nullptr;
}

// OnFrame sends nothing once followed_ is empty, so the zero input has to be sent here.
void FollowController::StopFollowing() {
  followed_ = nullptr;
  if (common::CharacterMovementController* mover = mover_.Get()) mover->SetInput(0.0f, 0.0f);
}

bool FollowController::IsCloseEnough() const {
  const engine::Collider* own = ownCollider_.Get();
  const engine::Collider* target = targetCollider_.Get();
  if (!own || !target) {
    logging::Warn("fighting", "Either target or source has no collider component!");
    // An unknown gap counts as not close, so distance does not stop the walk.
    return false;
  }
  const float distance = glm::length(Flat(BoundsCentre(*target) - BoundsCentre(*own)));
  // Each radius grows with the largest axis of its body's scale. Centres 3 apart, with radii of
  // 0.5 at scales 2 and 1, leave 3 - 1 - 0.5 = 1.5, above the default stopDistance of 0.8, so
  // walking goes on.
  const float gap = distance - common::ColliderRadius(target) * MaxComponent(target->GetTransform()) -
                    common::ColliderRadius(own) * MaxComponent(own->GetTransform());
  return gap < stopDistance;
}

FollowController::Inputs FollowController::Steer() const {
  const common::CharacterCache* target = followed_.Get();
  if (!target) return {};
  const engine::Transform& t = GetTransform();
  const glm::vec3 direction = FlatDirection(target->GetTransform().Position() - t.Position());
  const glm::vec3 forward = FlatDirection(t.Forward());
  const glm::vec3 right = FlatDirection(t.Right());
  const bool behind = engine::vec::Angle(direction, forward) >= 90.0f;
  Inputs in;
  // Forward input is the cosine of the angle to the target: 1 straight ahead, about 0.71 at 45
  // degrees. Being close zeroes only this input; the character still turns.
  in.forward = IsCloseEnough() || behind ? 0.0f : glm::dot(direction, forward);
  // In front, the else formula comes to dot(direction, right), the signed sine of the angle: 0.5
  // for a target 30 degrees to the right, -0.5 to the left. Behind, that sine would shrink back to
  // 0, so a full turn is used and the cross product picks the side.
  if (behind)
    in.rotation = glm::cross(direction, forward).y > 0.0f ? -1.0f : 1.0f;
  else
    in.rotation = 1.0f - glm::length(right - glm::dot(direction, right) * right);
  return in;
}

void FollowController::OnFrame() {
  if (!followed_) return;
  const Inputs in = Steer();
  if (common::CharacterMovementController* mover = mover_.Get()) mover->SetInput(in.forward, in.rotation);
}

}  // namespace orvane::gralmok
