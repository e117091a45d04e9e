/*
 * Turns a model toward the ground normal and moves it so that it stays seated on its collider.
 * OnCreate measures the collider and the model's offset from it. OnLateFrame samples the ground
 * anew once enough time has passed and the model has moved far enough, and calls Ease to write the
 * pose unless nothing has changed. The sampled normal stays in groundNormal_ between samples, so
 * easing goes on without new rays.
 */
#include "orvane/common/characters/AdjustToSlopes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/VectorMath.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace orvane::common {

ENGINE_COMPONENT(AdjustToSlopes);
ENGINE_TYPE(AdjustToSlopes);

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// The three axes of a rotation, each turned once however often it is used.
struct Axes {
  glm::vec3 right, up, forward;
};
Axes AxesOf(const glm::quat& rotation) { return {rotation * kRight, rotation * kUp, rotation * kForward}; }

// The world point `offset` (along `axes`) away from `origin`.
glm::vec3 AlongAxes(const glm::vec3& origin, const Axes& axes, const glm::vec3& offset) {
  return origin + axes.right * offset.x + axes.up * offset.y + axes.forward * offset.z;
}
// A squared distance: about 0.32 units of movement.
constexpr float kMovedSquared = 0.1f;

float AngleToUp(const glm::vec3& normal) {
  const float len = glm::length(normal);
  // A normal without length counts as facing down, so a slope limit such as 45 rejects it.
  if (len <= 0.0f) return 180.0f;
  // The clamp keeps rounding from pushing the value outside the range acos accepts.
  return glm::degrees(std::acos(std::clamp(normal.y / len, -1.0f, 1.0f)));
}
}  // namespace

void AdjustToSlopes::OnCreate() {
  // The random part spreads the ground rays of several characters over different frames. With an
  // interval of 0.2 the first sample can come 0.2 to 0.4 s from now, once the model has moved.
  lastRefreshTime_ =
      GetWorld().GetTime().realtimeSinceStartup + GetWorld().GetRandom().Range(0.0f, refreshInterval);
  if (!model.Get()) model = &GetTransform();
  if (!characterCollider.Get()) return;
  colliderTransform_ = &characterCollider->GetTransform();
  // Must precede GetColliderBottom, which uses the sizes taken here.
  TakeColliderSizes();
  modelOffset_ = colliderTransform_->TransformDirection(model->Position() - GetColliderBottom());
}

void AdjustToSlopes::TakeColliderSizes() {
  engine::Collider* c = characterCollider.Get();
  colliderCenter_ = c->Center();
  if (auto* controller = dynamic_cast<engine::CharacterController*>(c)) {
    colliderRadius_ = controller->radius;
    colliderHeight_ = controller->height;
  } else if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(c)) {
    colliderRadius_ = capsule->Radius();
    colliderHeight_ = capsule->Height();
  } else if (auto* sphere = dynamic_cast<engine::SphereCollider*>(c)) {
    colliderRadius_ = sphere->Radius();
    // Makes half the height equal the radius, so ColliderBottom returns the sphere's centre.
    colliderHeight_ = 2.0f * sphere->Radius();
  } else {
    glm::vec3 min, max;
    c->Bounds(min, max);
    const glm::vec3 extents = (max - min) * 0.5f;
    colliderRadius_ = std::max(extents.x, extents.z);
    colliderHeight_ = max.y - min.y;
    // The bounds' centre is a world point; the bottom is reckoned from the
    // collider's own position along its axes, so keep the centre as that
    // offset (the world position would otherwise be counted twice).
    const engine::Transform& t = c->GetTransform();
    const glm::vec3 offset = (min + max) * 0.5f - t.Position();
    colliderCenter_ = {glm::dot(offset, t.Right()), glm::dot(offset, t.Up()), glm::dot(offset, t.Forward())};
  }
}

glm::vec3 AdjustToSlopes::GetColliderBottom() const {
  const engine::Transform* t = colliderTransform_.Get();
  if (!characterCollider.Get() || !t) return model->Position();
  return ColliderBottom(*t, t->Rotation());
}

// Gives the centre of the lower round end, not the lowest point: height 2 and radius 0.5 put it
// 0.5 below the centre.
glm::vec3 AdjustToSlopes::ColliderBottom(const engine::Transform& collider, const glm::quat& rotation) const {
  const Axes axes = AxesOf(rotation);
  return AlongAxes(collider.Position(), axes, colliderCenter_) -
         axes.up * (colliderHeight_ * 0.5f - colliderRadius_);
}

glm::vec3 AdjustToSlopes::GetGroundNormal() const {
  const engine::Transform* m = model.Get();
  if (!m) return kUp;
  const engine::Physics& physics = engine::Physics::Of(GetWorld());
  // Only the yaw turns the probes, so the model's own tilt does not shift where the rays start.
  const glm::quat heading = glm::angleAxis(glm::radians(m->EulerAngles().y), kUp);
  glm::vec3 sum(0.0f);
  for (const engine::Ref<engine::Transform>& probe : probes) {
    const engine::Transform* p = probe.Get();
    if (!p) continue;
    const glm::vec3 origin = m->Position() + heading * p->LocalPosition();
    const auto hit = physics.Raycast(origin, -kUp, probeLength, groundLayers, engine::QueryTriggers::Ignore);
    if (hit && AngleToUp(hit->hit.normal) < maxSlopeAngle) sum += hit->hit.normal;
  }
  // The sum need not have unit length; Ease normalizes it.
  return sum == glm::vec3(0.0f) ? kUp : sum;
}

bool AdjustToSlopes::Settled(const engine::Transform& m, const engine::Transform* collider,
                             float deltaTime) const {
  // The pointers are compared first, so the watch is asked only about the collider it noted.
  return modelWatch_.Unchanged(m) && collider == easedCollider_ &&
         (!collider || colliderWatch_.Unchanged(*collider)) &&
         engine::vec::SameBits(deltaTime, easedDeltaTime_) &&
         engine::vec::SameBits(alignSpeed, easedAlignSpeed_);
}

void AdjustToSlopes::OnLateFrame() {
  engine::Transform* m = model.Get();
  if (!m) return;
  const engine::Time& time = GetWorld().GetTime();
  const engine::Transform* collider = characterCollider.Get() ? colliderTransform_.Get() : nullptr;
  const bool settled = Settled(*m, collider, time.deltaTime);
  const glm::vec3 position = settled ? easedPosition_ : m->Position();
  // Measured from the last sample, not the last frame, so slow movement adds up until it is
  // enough.
  const glm::vec3 moved = position - lastPosition_;
  const bool refresh = time.realtimeSinceStartup > lastRefreshTime_ + refreshInterval &&
                       glm::dot(moved, moved) > kMovedSquared;
  // A settled model still goes on when a sample is due, since a new normal can change its pose.
  if (settled && !refresh) return;
  if (refresh) {
    lastPosition_ = position;
    lastRefreshTime_ = time.realtimeSinceStartup;
    groundNormal_ = GetGroundNormal();
  }
  // Noted before Ease writes, so a pose it changes counts as a change next frame and the easing
  // goes on until a step alters nothing.
  modelWatch_.Note(*m);
  if (collider) colliderWatch_.Note(*collider);
  easedCollider_ = collider;
  easedDeltaTime_ = time.deltaTime;
  easedAlignSpeed_ = alignSpeed;
  easedPosition_ = position;
  Ease(m, collider, position, time.deltaTime);
}

// Kept apart from the frame's checks, so that the frames of settled models
// (most of them) stay short.
void AdjustToSlopes::Ease(engine::Transform* m, const engine::Transform* collider, const glm::vec3& position,
                          float deltaTime) {
  // The parent's rotation is read once for the normal, the model's new
  // rotation and (usually the parent's) the collider's; the model's own
  // rotation does not move its position, so `position` still holds.
  const engine::Transform* parent = m->Parent();
  const glm::quat parentRotation = parent ? parent->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  // The target is a local rotation, so the world normal is first brought into the parent's axes.
  const glm::vec3 localNormal = parent ? glm::inverse(parentRotation) * groundNormal_ : groundNormal_;
  const glm::quat target = glm::rotation(kUp, glm::normalize(localNormal));
  // At speed 5 and a 0.02 s frame t is 0.1; the limit of 1 stops a long frame from overshooting.
  const float t = std::clamp(deltaTime * alignSpeed, 0.0f, 1.0f);
  m->SetLocalRotation(glm::slerp(m->LocalRotation(), target, t));
  if (characterCollider.Get()) {
    // Without the collider's transform the bottom is the model's position.
    const glm::vec3 bottom =
        collider ? ColliderBottom(*collider, collider == parent ? parentRotation : collider->Rotation())
                 : position;
    // Worked out after the new local rotation is set, so the offset is laid along the tilted axes.
    const glm::quat modelRotation = parent ? parentRotation * m->LocalRotation() : m->LocalRotation();
    m->SetPosition(glm::mix(position, AlongAxes(bottom, AxesOf(modelRotation), modelOffset_), t));
  }
}

// Only the rotation is reset; the position stays where Ease left it.
void AdjustToSlopes::OnDisable() {
  if (engine::Transform* m = model.Get()) m->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace orvane::common
