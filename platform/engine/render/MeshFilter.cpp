/*
 * Swaps the mesh and passes its box to the renderer beside it.
 */
#include "engine/render/MeshFilter.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace engine {

ENGINE_TYPE(MeshFilter);

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
  mesh = AssetRef<Mesh>(std::move(m));
  // Without a renderer or mesh, no box changes.
  if (auto* renderer = GetComponent<MeshRenderer>(); renderer && mesh) renderer->localBounds = mesh->bounds;
}

}  // namespace engine
