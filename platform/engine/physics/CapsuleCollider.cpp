/*
 * Turns the settings and the object's scale into a capsule shape.
 */
#include "engine/physics/CapsuleCollider.hpp"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(CapsuleCollider);
ENGINE_TYPE(CapsuleCollider);

ShapeDef CapsuleCollider::Shape(glm::vec3 scale) const {
  const glm::vec3 a = glm::abs(scale);
  // A direction outside 0 to 2 falls back to y.
  const int axis = (direction_ >= 0 && direction_ <= 2) ? direction_ : 1;
  const float along = a[axis];
  // Along y, scale (2, 3, 1) turns radius 0.5 and height 2 into 1 and 6.
  const float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
  return ShapeDef::Capsule(std::abs(radius_) * across, std::abs(height_) * along, axis, Center() * scale);
}

}  // namespace engine
