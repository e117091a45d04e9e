#pragma once
#include "engine/physics/Collider.hpp"

namespace engine {

// A box of full size `size` around its centre, in the object's axes.
class BoxCollider : public Collider {
 public:
  glm::vec3 Size() const { return size_; }
  void SetSize(glm::vec3 size) { Change(size_, size); }
  ENGINE_FIELDS_WITH_BASE(BoxCollider, Collider, size_)

  BoxCollider() = default;
  BoxCollider(const BoxCollider& o) : Collider(o), size_(o.size_) {}
  BoxCollider& operator=(const BoxCollider& o) {
    Collider::operator=(o);
    Change(size_, o.size_);
    return *this;
  }
  ShapeDef Shape(glm::vec3 scale) const override;

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace engine
