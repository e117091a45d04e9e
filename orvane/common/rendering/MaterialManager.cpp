#include "orvane/common/rendering/MaterialManager.hpp"

#include <algorithm>

namespace orvane::common {

ENGINE_COMPONENT(MaterialManager);

void MaterialManager::ForgetDestroyed() {
  // A renderer's address may come back for a new one: its entry must not.
  for (auto it = renderers_.begin(); it != renderers_.end();)
    it = it->second.renderer ? std::next(it) : renderers_.erase(it);
}

MaterialArray MaterialManager::ApplyTint(engine::Renderer* renderer, const engine::Color& colour) {
  if (!renderer) return nullptr;
  ForgetDestroyed();
  auto [it, fresh] = renderers_.try_emplace(renderer);
  Applied& applied = it->second;
  if (fresh) {
    applied.renderer = renderer;
    applied.initial = renderer->SharedMaterials();
  }
  auto tinted = std::make_shared<std::vector<std::shared_ptr<engine::Material>>>();
  for (const std::shared_ptr<engine::Material>& m : renderer->SharedMaterials()) {
    auto copy = m ? std::make_shared<engine::Material>(*m) : std::make_shared<engine::Material>();
    copy->SetColor(kTintProperty, colour);
    tinted->push_back(std::move(copy));
  }
  MaterialArray array = tinted;
  applied.stack.push_back(array);
  renderer->SetSharedMaterials(*array);
  return array;
}

void MaterialManager::ReleaseMaterials(engine::Renderer* renderer, const MaterialArray& materials) {
  if (!renderer || !materials) return;
  auto it = renderers_.find(renderer);
  if (it == renderers_.end() || it->second.renderer.Get() != renderer) return;
  Applied& applied = it->second;
  auto found = std::find(applied.stack.begin(), applied.stack.end(), materials);
  if (found == applied.stack.end()) return;
  applied.stack.erase(found);
  // The released copies go with the last array that holds them.
  if (!applied.stack.empty()) {
    renderer->SetSharedMaterials(*applied.stack.back());
    return;
  }
  renderer->SetSharedMaterials(std::move(applied.initial));
  // Untinted again: the next tint starts from whatever the renderer shows then.
  renderers_.erase(it);
}

std::size_t MaterialManager::StackDepth(const engine::Renderer* renderer) const {
  auto it = renderers_.find(renderer);
  return it == renderers_.end() ? 0 : it->second.stack.size();
}

}  // namespace orvane::common
