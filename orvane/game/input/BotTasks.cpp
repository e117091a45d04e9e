/*
 * Implements behaviour tree tasks that drive a character through the movement and target
 * controllers found on the task's owner. The walking task looks up its movement controller on
 * awake and turns the flattened direction to its target into stick-like input on each update. The
 * other two look up what they need on each update and finish at once.
 */
#include "orvane/game/input/BotTasks.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bt/TaskFields.hpp"
#include "bt/TaskRegistry.hpp"
#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/common/characters/ITargetController.hpp"
#include "orvane/game/animals/AnimalTasks.hpp"

namespace orvane::gralmok {

namespace {
// Beyond this angle the character mostly turns on the spot.
constexpr float kWalkAngle = 60.0f;
// The angle at which the turn is at full speed.
constexpr float kFullTurnAngle = 45.0f;

template <class T>
T* OnOwner(const bt::Task& task) {
  return task.Owner() ? task.Owner()->GetComponent<T>() : nullptr;
}

common::CharacterCache* CharacterOf(engine::Transform* t) {
  return t ? t->GetObject().GetComponent<common::CharacterCache>() : nullptr;
}
}  // namespace

void RegisterBotTasks(bt::TaskRegistry& registry) {
  RegisterAnimalTasks(registry);
  // One name stands for the group: all three are registered together, so a repeated call stops
  // here, after the animal tasks have had their own call.
  if (registry.Contains("Orvane/WalkTowardsTransform")) return;
  registry.Register<WalkTowardsTransform>("Orvane/WalkTowardsTransform");
  registry.Register<LockTargetOnTransform>("Orvane/LockTargetOnTransform");
  registry.Register<StopWalking>("Orvane/StopWalking");
}

void WalkTowardsTransform::Describe(bt::TaskFields& f) {
  f.Transform("target", target);
  f.Float("stopDistance", stopDistance);
}

void WalkTowardsTransform::OnAwake() { mover_ = OnOwner<common::IMovementController>(*this); }

WalkTowardsTransform::Steering WalkTowardsTransform::SteerTowards(const glm::vec3& forward,
                                                                  const glm::vec3& direction) {
  const glm::vec3 f(forward.x, 0.0f, forward.z);
  const glm::vec3 d(direction.x, 0.0f, direction.z);
  // A vector with no horizontal part has no heading, so a target straight overhead gives zero
  // input instead of a walk in some arbitrary direction.
  if (glm::dot(f, f) < 1e-8f || glm::dot(d, d) < 1e-8f) return {};
  // About +Y a positive turn takes forward toward +X (right): the sign of
  // the cross product's y.
  const float angle = glm::degrees(std::atan2(f.z * d.x - f.x * d.z, glm::dot(f, d)));
  Steering s;
  // Facing +Z with the target toward +X, the angle is 90: the rotation clamps to 1 and forward is
  // 0.2, as 90 is not below 60. At 22.5 degrees the rotation is 0.5 with full forward.
  s.rotation = std::clamp(angle / kFullTurnAngle, -1.0f, 1.0f);
  s.forward = std::abs(angle) < kWalkAngle ? 1.0f : 0.2f;
  return s;
}

bt::Status WalkTowardsTransform::OnUpdate() {
  engine::Transform* t = target.Get();
  // The target is read anew on each update, so one that vanishes during the walk ends it in
  // failure.
  if (!t || !mover_ || !Owner()) return bt::Status::Failure;
  const engine::Transform& self = Owner()->GetTransform();
  glm::vec3 toTarget = t->Position() - self.Position();
  toTarget.y = 0.0f;
  const float stop = stopDistance.Value();
  // Both sides are squared, which spares a root. Height was dropped above, so a target on a ledge
  // overhead counts as reached. With the default of 1.5, an offset of (1, 1) succeeds: 2 <= 2.25.
  if (glm::dot(toTarget, toTarget) <= stop * stop) {
    mover_->SetInput(0.0f, 0.0f);
    return bt::Status::Success;
  }
  const Steering s = SteerTowards(self.Forward(), toTarget);
  mover_->SetInput(s.forward, s.rotation);
  return bt::Status::Running;
}

// The failure branch of OnUpdate leaves the input as it was, so without this the last steering
// would stay set after the target is lost.
void WalkTowardsTransform::OnEnd() {
  if (mover_) mover_->SetInput(0.0f, 0.0f);
}

void LockTargetOnTransform::Describe(bt::TaskFields& f) { f.Transform("target", target); }

bt::Status LockTargetOnTransform::OnUpdate() {
  common::CharacterCache* character = CharacterOf(target.Get());
  auto* self = OnOwner<common::CharacterCache>(*this);
  auto* targets = self ? self->GetCachedComponent<common::ITargetController>() : nullptr;
  if (!character || !targets) return bt::Status::Failure;
  // The target controller keeps the lock only while the target stays in its
  // cone, as it does for a player; this asks once more each time.
  if (targets->LockedTarget() != character) targets->SetTarget(character);
  return bt::Status::Success;
}

// Succeeds without a movement controller too, so its absence does not fail the branch of the tree
// that uses this task.
bt::Status StopWalking::OnUpdate() {
  if (auto* mover = OnOwner<common::IMovementController>(*this)) mover->SetInput(0.0f, 0.0f);
  return bt::Status::Success;
}

}  // namespace orvane::gralmok
