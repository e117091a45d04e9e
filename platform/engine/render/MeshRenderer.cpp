/*
 * Finds the mesh through the filter on the same object and takes its box.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/MeshFilter.hpp"

namespace engine {

ENGINE_TYPE(MeshRenderer);

Mesh* MeshRenderer::GetMesh() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->GetMesh() : nullptr;
}

void MeshRenderer::OnCreate() {
  // Without a mesh, localBounds keeps its value.
  if (const Mesh* m = GetMesh()) localBounds = m->bounds;
}

}  // namespace engine
