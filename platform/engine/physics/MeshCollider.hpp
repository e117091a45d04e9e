#pragma once
#include <memory>

#include "engine/physics/Collider.hpp"

namespace engine {

// Triangles in the object's axes; static (or following a kinematic body),
// never simulated.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<const TriangleMesh> mesh;  // set by code, not stored
  ENGINE_FIELDS_WITH_BASE(MeshCollider, Collider)

  MeshCollider() = default;
  MeshCollider(const MeshCollider& o) : Collider(o), mesh(o.mesh) {}
  MeshCollider& operator=(const MeshCollider& o) {
    Collider::operator=(o);
    mesh = o.mesh;
    return *this;
  }
  ShapeDef Shape(glm::vec3 scale) const override;

 private:
  // The mesh scaled by the object, remade only when mesh or scale change.
  mutable std::shared_ptr<const TriangleMesh> scaled_;
  mutable std::shared_ptr<const TriangleMesh> scaledFrom_;
  mutable glm::vec3 scaledBy_{1.0f};
};

}  // namespace engine
