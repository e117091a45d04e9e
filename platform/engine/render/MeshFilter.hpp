#pragma once
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/Mesh.hpp"

namespace engine {

// Holds the mesh that a MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  AssetRef<Mesh> mesh;  // from a template: a resource path

  Mesh* GetMesh() const { return mesh.Get(); }
  // The object's MeshRenderer takes the new mesh's bounds.
  void SetMesh(std::shared_ptr<Mesh> m);

  ENGINE_FIELDS(MeshFilter, mesh)
};

}  // namespace engine
