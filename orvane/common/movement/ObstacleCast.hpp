#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/PhysicsLayers.hpp"

namespace engine {
class Transform;
class Collider;
}  // namespace engine

namespace orvane::common {

// Limits a velocity against steep obstacles with the sweep that fits the
// collider: capsules by CapsuleObstacleCast, boxes by BoxObstacleCast. Any
// other kind logs a warning and leaves the velocity as it is.
class ObstacleCast {
 public:
  ObstacleCast() = delete;

  static glm::vec3 LimitVelocity(const glm::vec3& velocity, const engine::Transform& characterTransform,
                                 float maxSlopeAngle, float skinWidth, const engine::Collider& collider,
                                 engine::LayerMask layerMask, float deltaTime);
};

}  // namespace orvane::common
