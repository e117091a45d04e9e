#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/PhysicsLayers.hpp"

namespace engine {
class Transform;
class BoxCollider;
}  // namespace engine

namespace orvane::common {

// The box collider's sweep, with the rules of CapsuleObstacleCast: the box,
// scaled by the transform's world scale and shrunk by the skin width, is
// swept along the horizontal velocity; a steep surface cuts the horizontal
// part in proportion to its distance; the vertical part never changes.
class BoxObstacleCast {
 public:
  BoxObstacleCast() = delete;

  static glm::vec3 LimitVelocity(const glm::vec3& velocity, const engine::Transform& characterTransform,
                                 float maxSlopeAngle, float skinWidth, const engine::BoxCollider& collider,
                                 engine::LayerMask layerMask, float deltaTime);
};

}  // namespace orvane::common
