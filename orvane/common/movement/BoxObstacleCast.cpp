/*
 * Builds a world-space box from the collider, sweeps it once along the horizontal velocity and
 * lets BlockedMotion decide how much of that velocity a hit leaves.
 */
#include "orvane/common/movement/BoxObstacleCast.hpp"

#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "orvane/common/movement/BlockedMotion.hpp"

namespace orvane::common {

glm::vec3 BoxObstacleCast::LimitVelocity(const glm::vec3& velocity,
                                         const engine::Transform& characterTransform, float maxSlopeAngle,
                                         float skinWidth, const engine::BoxCollider& collider,
                                         engine::LayerMask layerMask, float deltaTime) {
  const glm::vec3 flat(velocity.x, 0.0f, velocity.z);
  const glm::quat rotation = characterTransform.Rotation();
  const glm::vec3 centre = characterTransform.Position() + rotation * collider.Center();
  const glm::vec3 halfExtents =
      collider.Size() * characterTransform.LossyScale() * 0.5f - glm::vec3(skinWidth);
  // The sweep covers this step's travel plus two skin widths. At speed 5, a step of 0.02 and a
  // skin of 0.05 it is 0.1 + 0.1 = 0.2, so a steep hit at 0.1 halves the horizontal velocity.
  const float distance = 2.0f * skinWidth + glm::length(flat) * deltaTime;

  const auto hit = engine::Physics::Of(collider.GetWorld())
                       .BoxCast(centre, halfExtents, rotation, flat, distance, layerMask);
  const glm::vec3 limited = hit ? BlockedMotion::Limit(flat, hit->hit, distance, maxSlopeAngle) : flat;
  return glm::vec3(limited.x, velocity.y, limited.z);
}

}  // namespace orvane::common
