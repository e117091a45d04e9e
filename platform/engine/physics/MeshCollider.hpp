#pragma once
#include <memory>

#include "engine/physics/Collider.hpp"

namespace engine {

// Triangles in the object's axes; static (or following a kinematic body),
// never simulated.
class MeshCollider : public Collider {
 public:
  // Set by code, not stored.
  const std::shared_ptr<const TriangleMesh>& Mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const TriangleMesh> mesh) { Change(mesh_, mesh); }
  ENGINE_FIELDS_WITH_BASE(MeshCollider, Collider)

  MeshCollider() = default;
  MeshCollider(const MeshCollider& o) : Collider(o), mesh_(o.mesh_) {}
  MeshCollider& operator=(const MeshCollider& o) {
    Collider::operator=(o);
    Change(mesh_, o.mesh_);
    return *this;
  }
  ShapeDef Shape(glm::vec3 scale) const override;

 private:
  std::shared_ptr<const TriangleMesh> mesh_;
  // The mesh scaled by the object, remade only when mesh or scale change.
  mutable std::shared_ptr<const TriangleMesh> scaled_;
  mutable std::shared_ptr<const TriangleMesh> scaledFrom_;
  mutable glm::vec3 scaledBy_{1.0f};
};

}  // namespace engine
