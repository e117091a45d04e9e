/*
 * Turns the template's material references into a list of pointers on first use, and swaps those
 * for private copies once Materials() is called. Both stages live in the same vector, so
 * SharedMaterials() returns the copies too after that.
 */
#include "engine/render/Renderer.hpp"

#include <cmath>

#include "engine/core/Object.hpp"

namespace engine {

ENGINE_TYPE(Renderer);

void Renderer::Resolve() const {
  if (resolved_) return;
  // From here on, edits to the materials field have no effect on the resolved list.
  resolved_ = true;
  shared_.clear();
  for (const auto& ref : materials) shared_.push_back(ref.Shared());
}

const std::vector<std::shared_ptr<Material>>& Renderer::SharedMaterials() const {
  Resolve();
  return shared_;
}

Material* Renderer::SharedMaterial() const {
  Resolve();
  return shared_.empty() ? nullptr : shared_.front().get();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
  // Marked resolved so that a later read does not rebuild the list from the materials field over
  // this one.
  resolved_ = true;
  instanced_ = false;
  shared_ = std::move(list);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  // Resolved first, so that replacing the first entry keeps the others.
  Resolve();
  if (shared_.empty())
    shared_.push_back(std::move(m));
  else
    shared_.front() = std::move(m);
  // The next Materials() call copies every non-null entry again.
  instanced_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
  Resolve();
  if (!instanced_) {
    for (auto& m : shared_) {
      // Empty entries stay in place, which keeps the indices of the others.
      if (!m) continue;
      auto copy = std::make_shared<Material>(*m);
      copy->name = m->name + " (Instance)";
      m = std::move(copy);
    }
    instanced_ = true;
  }
  return shared_;
}

Material* Renderer::GetMaterial() {
  const auto& list = Materials();
  return list.empty() ? nullptr : list.front().get();
}

Bounds Renderer::WorldBounds() const {
  const Transform& t = GetTransform();
  const glm::mat4 m = t.LocalToWorld();
  const glm::vec3 c = glm::vec3(m * glm::vec4(localBounds.center, 1.0f));
  const glm::vec3 h = localBounds.size * 0.5f;
  glm::vec3 e{0.0f};
  // m[j][i] is column j, row i. Absolute values add up each local axis's reach along world axis i:
  // size (2, 4, 2) turned 90 degrees about z gives (4, 2, 2).
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) e[i] += std::fabs(m[j][i]) * h[j];
  return {c, e * 2.0f};
}

}  // namespace engine
