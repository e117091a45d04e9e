#pragma once
#include "engine/physics/Collider.hpp"

namespace engine {

// A box of full size `size` around its centre, in the object's axes.
class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};
  ENGINE_FIELDS_WITH_BASE(BoxCollider, Collider, size)

  BoxCollider() = default;
  BoxCollider(const BoxCollider& o) : Collider(o), size(o.size) {}
  BoxCollider& operator=(const BoxCollider& o) {
    Collider::operator=(o);
    size = o.size;
    return *this;
  }
  ShapeDef Shape(glm::vec3 scale) const override;
};

}  // namespace engine
