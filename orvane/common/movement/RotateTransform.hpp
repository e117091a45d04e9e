#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// Spins its object at a constant rate about its own axes (decorations,
// pickups, markers), once at the end of every frame while enabled.
class RotateTransform : public engine::Component {
 public:
  RotateTransform() = default;
  RotateTransform(const RotateTransform& o) : Component(o), speed(o.speed) {}
  RotateTransform& operator=(const RotateTransform& o) {
    speed = o.speed;
    return *this;
  }

  void OnEnable() override;
  void OnDisable() override;

  // Degrees per second about the object's own x, y and z axes.
  glm::vec3 speed{0.0f};

 private:
  engine::Routine RotateCor();

  ENGINE_FIELDS(RotateTransform, speed)
};

}  // namespace orvane::common
