#pragma once
#include "engine/physics/Collider.hpp"

namespace engine {

// A sphere; the largest axis of the world scale scales its radius.
class SphereCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius) { Change(radius_, radius); }
  ENGINE_FIELDS_WITH_BASE(SphereCollider, Collider, radius_)

  SphereCollider() = default;
  SphereCollider(const SphereCollider& o) : Collider(o), radius_(o.radius_) {}
  SphereCollider& operator=(const SphereCollider& o) {
    Collider::operator=(o);
    Change(radius_, o.radius_);
    return *this;
  }
  ShapeDef Shape(glm::vec3 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
