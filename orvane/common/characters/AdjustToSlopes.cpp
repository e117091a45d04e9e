#include "orvane/common/characters/AdjustToSlopes.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Object.hpp"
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

// The world point `offset` (along the axes of `rotation`) away from `origin`;
// the rotation is worked out once for the three axes.
glm::vec3 AlongAxes(const glm::vec3& origin, const glm::quat& rotation, const glm::vec3& offset) {
  return origin + rotation * kRight * offset.x + rotation * kUp * offset.y + rotation * kForward * offset.z;
}
constexpr float kMovedSquared = 0.1f;

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

float AngleToUp(const glm::vec3& normal) {
  const float len = glm::length(normal);
  if (len <= 0.0f) return 180.0f;
  return glm::degrees(std::acos(std::clamp(normal.y / len, -1.0f, 1.0f)));
}
}  // namespace

void AdjustToSlopes::OnCreate() {
  lastRefreshTime_ =
      GetWorld().GetTime().realtimeSinceStartup + GetWorld().GetRandom().Range(0.0f, refreshInterval);
  if (!model.Get()) model = &GetTransform();
  if (!characterCollider.Get()) return;
  colliderTransform_ = &characterCollider->GetTransform();
  TakeColliderSizes();
  modelOffset_ = colliderTransform_->TransformDirection(model->Position() - GetColliderBottom());
}

void AdjustToSlopes::TakeColliderSizes() {
  engine::Collider* c = characterCollider.Get();
  colliderCenter_ = c->center;
  if (auto* controller = dynamic_cast<engine::CharacterController*>(c)) {
    colliderRadius_ = controller->radius;
    colliderHeight_ = controller->height;
  } else if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(c)) {
    colliderRadius_ = capsule->radius;
    colliderHeight_ = capsule->height;
  } else if (auto* sphere = dynamic_cast<engine::SphereCollider*>(c)) {
    colliderRadius_ = sphere->radius;
    colliderHeight_ = 2.0f * sphere->radius;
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
  const glm::quat rotation = t->Rotation();
  return AlongAxes(t->Position(), rotation, colliderCenter_) -
         rotation * kUp * (colliderHeight_ * 0.5f - colliderRadius_);
}

glm::vec3 AdjustToSlopes::GetGroundNormal() const {
  const engine::Transform* m = model.Get();
  if (!m) return kUp;
  const engine::Physics& physics = engine::Physics::Of(GetWorld());
  const glm::quat heading = glm::angleAxis(glm::radians(m->EulerAngles().y), kUp);
  glm::vec3 sum(0.0f);
  for (const engine::Ref<engine::Transform>& probe : probes) {
    const engine::Transform* p = probe.Get();
    if (!p) continue;
    const glm::vec3 origin = m->Position() + heading * p->LocalPosition();
    const auto hit = physics.Raycast(origin, -kUp, probeLength, groundLayers, engine::QueryTriggers::Ignore);
    if (hit && AngleToUp(hit->hit.normal) < maxSlopeAngle) sum += hit->hit.normal;
  }
  return sum == glm::vec3(0.0f) ? kUp : sum;
}

bool AdjustToSlopes::Settled(const engine::Transform& m, const engine::Transform* collider,
                             float deltaTime) const {
  return modelWatch_.Unchanged(m) && collider == easedCollider_ &&
         (!collider || colliderWatch_.Unchanged(*collider)) && SameBits(deltaTime, easedDeltaTime_) &&
         SameBits(alignSpeed, easedAlignSpeed_);
}

void AdjustToSlopes::OnLateFrame() {
  engine::Transform* m = model.Get();
  if (!m) return;
  const engine::Time& time = GetWorld().GetTime();
  const engine::Transform* collider = characterCollider.Get() ? colliderTransform_.Get() : nullptr;
  const bool settled = Settled(*m, collider, time.deltaTime);
  const glm::vec3 position = settled ? easedPosition_ : m->Position();
  const glm::vec3 moved = position - lastPosition_;
  const bool refresh = time.realtimeSinceStartup > lastRefreshTime_ + refreshInterval &&
                       glm::dot(moved, moved) > kMovedSquared;
  if (settled && !refresh) return;
  if (refresh) {
    lastPosition_ = position;
    lastRefreshTime_ = time.realtimeSinceStartup;
    groundNormal_ = GetGroundNormal();
  }
  modelWatch_.Note(*m);
  if (collider) colliderWatch_.Note(*collider);
  easedCollider_ = collider;
  easedDeltaTime_ = time.deltaTime;
  easedAlignSpeed_ = alignSpeed;
  easedPosition_ = position;
  const engine::Transform* parent = m->Parent();
  const glm::vec3 localNormal = parent ? parent->InverseTransformDirection(groundNormal_) : groundNormal_;
  const glm::quat target = glm::rotation(kUp, glm::normalize(localNormal));
  const float t = std::clamp(time.deltaTime * alignSpeed, 0.0f, 1.0f);
  m->SetLocalRotation(glm::slerp(m->LocalRotation(), target, t));
  if (characterCollider.Get()) {
    const glm::vec3 targetPosition = AlongAxes(GetColliderBottom(), m->Rotation(), modelOffset_);
    m->SetPosition(glm::mix(m->Position(), targetPosition, t));
  }
}

void AdjustToSlopes::OnDisable() {
  if (engine::Transform* m = model.Get()) m->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace orvane::common
