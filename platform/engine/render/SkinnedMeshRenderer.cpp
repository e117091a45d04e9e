/*
 * Ties a mesh's bone names to transforms in a skeleton and takes the renderer's local bounds from
 * the mesh. Binding runs from OnCreate when only a root was given, or by a direct call.
 */
#include "engine/render/SkinnedMeshRenderer.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"

namespace engine {

ENGINE_TYPE(SkinnedMeshRenderer);
namespace {

// Depth first, parent before children, so the first match in hierarchy order wins over later ones
// of the same name.
Transform* FindInHierarchy(Transform& t, std::string_view name) {
  if (t.GetObject().Name() == name) return &t;
  for (std::size_t i = 0; i < t.ChildCount(); ++i)
    if (Transform* found = FindInHierarchy(*t.Child(i), name)) return found;
  return nullptr;
}

}  // namespace

void SkinnedMeshRenderer::SetMesh(std::shared_ptr<Mesh> m) {
  mesh = AssetRef<Mesh>(std::move(m));
  // Without a loaded mesh the previous bounds stay.
  if (const Mesh* loaded = GetMesh()) localBounds = loaded->bounds;
}

bool SkinnedMeshRenderer::BindToSkeleton(Transform& root) {
  rootBone = &root;
  bones.clear();
  const Mesh* m = GetMesh();
  // With no mesh there are no names to miss, so this counts as success with an empty bone list.
  if (!m) return true;
  bool all = true;
  bones.reserve(m->boneNames.size());
  for (const std::string& name : m->boneNames) {
    Transform* bone = FindInHierarchy(root, name);
    if (!bone) {
      logging::Warn("render", "{}: no bone '{}' under '{}'", Name(), name, root.GetObject().Name());
      all = false;
    }
    // Added even when null, so that bones[i] still belongs to boneNames[i].
    bones.emplace_back(bone);
  }
  return all;
}

Transform* SkinnedMeshRenderer::FindBone(std::string_view name) const {
  for (const Ref<Transform>& bone : bones)
    if (Transform* t = bone.Get(); t && t->GetObject().Name() == name) return t;
  return nullptr;
}

void SkinnedMeshRenderer::OnCreate() {
  if (const Mesh* m = GetMesh()) localBounds = m->bounds;
  // Bones already filled in are kept, whatever the root is.
  if (bones.empty() && rootBone) BindToSkeleton(*rootBone);
}

}  // namespace engine
