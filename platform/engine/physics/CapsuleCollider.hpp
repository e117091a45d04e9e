#pragma once
#include "engine/physics/Collider.hpp"

namespace engine {

// A capsule along one of the object's axes (direction 0 = x, 1 = y, 2 = z);
// height is end to end. The scale along the axis scales the height, the
// larger of the other two the radius.
class CapsuleCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius) { Change(radius_, radius); }
  float Height() const { return height_; }
  void SetHeight(float height) { Change(height_, height); }
  int Direction() const { return direction_; }
  void SetDirection(int direction) { Change(direction_, direction); }
  ENGINE_FIELDS_WITH_BASE(CapsuleCollider, Collider, radius_, height_, direction_)

  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider& o)
      : Collider(o), radius_(o.radius_), height_(o.height_), direction_(o.direction_) {}
  CapsuleCollider& operator=(const CapsuleCollider& o) {
    Collider::operator=(o);
    Change(radius_, o.radius_);
    Change(height_, o.height_);
    Change(direction_, o.direction_);
    return *this;
  }
  ShapeDef Shape(glm::vec3 scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
