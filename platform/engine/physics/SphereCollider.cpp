/*
 * Builds a sphere from local settings; scale (-2, 1, 3) triples the radius but mirrors the
 * centre's x.
 */
#include "engine/physics/SphereCollider.hpp"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(SphereCollider);
ENGINE_TYPE(SphereCollider);

ShapeDef SphereCollider::Shape(glm::vec3 scale) const {
  const glm::vec3 a = glm::abs(scale);
  return ShapeDef::Sphere(std::abs(radius_) * std::max({a.x, a.y, a.z}), Center() * scale);
}

}  // namespace engine
