#pragma once
#include "engine/physics/Collider.hpp"

namespace engine {

// A capsule along one of the object's axes (direction 0 = x, 1 = y, 2 = z);
// height is end to end. The scale along the axis scales the height, the
// larger of the other two the radius.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
  ENGINE_FIELDS_WITH_BASE(CapsuleCollider, Collider, radius, height, direction)

  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider& o)
      : Collider(o), radius(o.radius), height(o.height), direction(o.direction) {}
  CapsuleCollider& operator=(const CapsuleCollider& o) {
    Collider::operator=(o);
    radius = o.radius;
    height = o.height;
    direction = o.direction;
    return *this;
  }
  ShapeDef Shape(glm::vec3 scale) const override;
};

}  // namespace engine
