/*
 * Builds the collider's shape, using the shared mesh as it is at unit scale and a cached scaled
 * copy otherwise.
 */
#include "engine/physics/MeshCollider.hpp"

namespace engine {

ENGINE_COMPONENT(MeshCollider);
ENGINE_TYPE(MeshCollider);

ShapeDef MeshCollider::Shape(glm::vec3 scale) const {
  ShapeDef s = ShapeDef::Mesh(mesh_);
  s.centre = Center() * scale;
  if (!mesh_ || scale == glm::vec3(1.0f)) return s;
  if (scaledFrom_ != mesh_ || scaledBy_ != scale || !scaled_) {
    auto m = std::make_shared<TriangleMesh>(*mesh_);
    for (glm::vec3& v : m->vertices) v *= scale;
    scaled_ = std::move(m);
    // Holding the source keeps its address from being reused by another mesh.
    scaledFrom_ = mesh_;
    scaledBy_ = scale;
  }
  s.mesh = scaled_;
  return s;
}

}  // namespace engine
