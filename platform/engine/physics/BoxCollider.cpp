/*
 * Sizes the box from the object's scale, whose sign affects only the centre.
 */
#include "engine/physics/BoxCollider.hpp"

namespace engine {

ENGINE_COMPONENT(BoxCollider);
ENGINE_TYPE(BoxCollider);

ShapeDef BoxCollider::Shape(glm::vec3 scale) const {
  return ShapeDef::Box(glm::abs(size_ * scale), Center() * scale);
}

}  // namespace engine
