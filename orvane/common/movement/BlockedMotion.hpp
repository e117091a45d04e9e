#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/PhysicsWorld.hpp"
#include "orvane/common/movement/MovementVectors.hpp"

namespace orvane::common {

// What the obstacle sweeps do with their hit: a surface steeper than the
// slope limit lets the horizontal motion go only as far as the free part of
// the sweep; a walkable one leaves it whole.
struct BlockedMotion {
  static glm::vec3 Limit(const glm::vec3& horizontal, const engine::RaycastHit& hit, float reach,
                         float maxSlopeAngle) {
    if (movement_vectors::Angle(hit.normal, movement_vectors::kUp) <= maxSlopeAngle) return horizontal;
    const float factor = reach > 0.0f ? hit.distance / reach : 0.0f;
    return movement_vectors::Lerp(glm::vec3(0.0f), horizontal, factor);
  }
};

}  // namespace orvane::common
