/*
 * Derives the two end points and the radius of a capsule sweep from the collider and its
 * transform, casts it once along the horizontal velocity and lets BlockedMotion shorten that
 * velocity on a hit.
 */
#include "orvane/common/movement/CapsuleObstacleCast.hpp"

#include "engine/core/Transform.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "orvane/common/movement/BlockedMotion.hpp"
#include "orvane/common/movement/MovementVectors.hpp"

namespace orvane::common {

namespace mv = movement_vectors;

glm::vec3 CapsuleObstacleCast::GetAxis(const engine::CapsuleCollider& capsule,
                                       const engine::Transform& characterTransform) {
  switch (capsule.Direction()) {
    case 0:
      return characterTransform.Right();
    case 1:
      return characterTransform.Up();
    case 2:
      return characterTransform.Forward();
    default:
      return glm::vec3(0.0f);
  }
}

float CapsuleObstacleCast::GetAxisScale(const engine::CapsuleCollider& capsule,
                                        const engine::Transform& characterTransform) {
  const glm::vec3& s = characterTransform.LocalScale();
  switch (capsule.Direction()) {
    case 0:
      return s.x;
    case 1:
      return s.y;
    case 2:
      return s.z;
    default:
      return 0.0f;
  }
}

glm::vec3 CapsuleObstacleCast::LimitVelocity(const glm::vec3& velocity,
                                             const engine::Transform& characterTransform, float maxSlopeAngle,
                                             float skinWidth, const engine::CapsuleCollider& collider,
                                             engine::LayerMask layerMask, float deltaTime) {
  const glm::vec3 horizontal = mv::Flat(velocity);
  const glm::vec3 axis = GetAxis(collider, characterTransform);
  const float s = GetAxisScale(collider, characterTransform);
  const glm::vec3 centre = characterTransform.Position() + characterTransform.Rotation() * collider.Center();
  // The radius taken off the half length is the unscaled one.
  const float half = s * collider.Height() * 0.5f - collider.Radius() - skinWidth;
  // The end points are the centres of the capsule's end spheres. With scale 1, height 2, radius
  // 0.5 and skin 0.05, half is 1 - 0.5 - 0.05 = 0.45 and the cast radius is 0.45, so the swept
  // shape ends 0.9 from the centre where the collider ends at 1.
  const glm::vec3 p1 = centre + axis * half;
  const glm::vec3 p2 = centre - axis * half;
  const float castRadius = s * collider.Radius() - skinWidth;
  // Looks two skin widths past this step's travel: with a travel of 0.1 and a skin of 0.05 reach
  // is 0.2, and a steep hit at 0.15 leaves three quarters of the velocity.
  const float reach = 2.0f * skinWidth + glm::length(horizontal) * deltaTime;

  const auto hit =
      engine::Physics::Of(collider.GetWorld()).CapsuleCast(p1, p2, castRadius, horizontal, reach, layerMask);
  const glm::vec3 limited =
      hit ? BlockedMotion::Limit(horizontal, hit->hit, reach, maxSlopeAngle) : horizontal;
  // The incoming y is put back because Flat zeroed it for the sweep; taking it from limited would
  // cancel a fall or a jump.
  return glm::vec3(limited.x, velocity.y, limited.z);
}

}  // namespace orvane::common
