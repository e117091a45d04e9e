#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// Draws a mesh whose vertices follow a skeleton: `bones` are the transforms
// named by the mesh's bone names, found under `rootBone`. The bones are
// references, so a copy of the whole model is bound to the copy's bones,
// while a copy of the renderer's object alone stays bound to the skeleton it
// was bound to (several levels of detail animated by one skeleton).
class SkinnedMeshRenderer : public Renderer {
 public:
  AssetRef<Mesh> mesh;  // from a template: a resource path
  Ref<Transform> rootBone;
  std::vector<Ref<Transform>> bones;  // in the order of the mesh's bone names

  Mesh* GetMesh() const { return mesh.Get(); }
  // Takes the mesh and its bounds; the bones stay as they are.
  void SetMesh(std::shared_ptr<Mesh> m);

  // Binds to the skeleton under `root` (itself included): one bone per name
  // of the mesh, the first transform of that name in hierarchy order. A name
  // with no transform leaves its bone empty and is logged; false then.
  bool BindToSkeleton(Transform& root);
  // The bound bone of that name, or null.
  Transform* FindBone(std::string_view name) const;

  // Takes the mesh's bounds, and binds by name under `rootBone` when a
  // template gave the root but no bones.
  void OnCreate() override;

  ENGINE_FIELDS_WITH_BASE(SkinnedMeshRenderer, Renderer, mesh, rootBone, bones)
};

}  // namespace engine
