#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/PhysicsLayers.hpp"

namespace engine {
class Transform;
class CapsuleCollider;
}  // namespace engine

namespace orvane::common {

// How much of a velocity a capsule collider can travel in one step: the
// capsule, shrunk by the skin width, is swept along the horizontal velocity
// and a surface steeper than the slope limit cuts the horizontal part in
// proportion to its distance. The vertical part never changes. One cast per
// call, nothing allocated.
class CapsuleObstacleCast {
 public:
  CapsuleObstacleCast() = delete;

  static glm::vec3 LimitVelocity(const glm::vec3& velocity, const engine::Transform& characterTransform,
                                 float maxSlopeAngle, float skinWidth,
                                 const engine::CapsuleCollider& collider, engine::LayerMask layerMask,
                                 float deltaTime);

  // The transform's axis the capsule lies along (right, up, forward for
  // direction 0, 1, 2), or zero for another direction.
  static glm::vec3 GetAxis(const engine::CapsuleCollider& capsule,
                           const engine::Transform& characterTransform);
  // The transform's local scale along that axis, or 0.
  static float GetAxisScale(const engine::CapsuleCollider& capsule,
                            const engine::Transform& characterTransform);
};

}  // namespace orvane::common
