#pragma once
#include "engine/physics/Collider.hpp"

namespace engine {

// A sphere; the largest axis of the world scale scales its radius.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  ENGINE_FIELDS_WITH_BASE(SphereCollider, Collider, radius)

  SphereCollider() = default;
  SphereCollider(const SphereCollider& o) : Collider(o), radius(o.radius) {}
  SphereCollider& operator=(const SphereCollider& o) {
    Collider::operator=(o);
    radius = o.radius;
    return *this;
  }
  ShapeDef Shape(glm::vec3 scale) const override;
};

}  // namespace engine
