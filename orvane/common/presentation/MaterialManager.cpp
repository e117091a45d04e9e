/*
 * Puts copies of a renderer's materials on it and takes them off again. ApplyTint and a
 * non-permanent SwapShader build the copies and hand them to Track, which remembers the materials
 * from before the first set and returns the array that ReleaseMaterials later needs as its key.
 * Copies are made from what the renderer shows at that moment, so a tint laid over a swapped
 * shader carries that shader even after the swap is released.
 */
#include "orvane/common/presentation/MaterialManager.hpp"

#include <algorithm>

namespace orvane::quality {

ENGINE_COMPONENT(MaterialManager);
ENGINE_TYPE(MaterialManager);

std::shared_ptr<engine::Material> MaterialManager::CopyWithColorAndShader(const engine::Material& material,
                                                                          const engine::Color& colour,
                                                                          std::string_view shader) {
  auto copy = std::make_shared<engine::Material>(material);
  copy->shader = std::string(shader);
  copy->SetColor(kColorProperty, colour);
  return copy;
}

void MaterialManager::ForgetDestroyed() {
  for (auto it = renderers_.begin(); it != renderers_.end();)
    it = it->second.renderer ? std::next(it) : renderers_.erase(it);
}

MaterialArray MaterialManager::Track(engine::Renderer* renderer,
                                     std::vector<std::shared_ptr<engine::Material>> copies) {
  // Must run before the lookup, or a new renderer at a reused address would inherit the old one's
  // base materials and sets.
  ForgetDestroyed();
  auto [it, fresh] = renderers_.try_emplace(renderer);
  Applied& applied = it->second;
  // Only the first set records the base. Recording it again on a second set would save the first
  // set's copies as the original materials.
  if (fresh) {
    applied.renderer = renderer;
    applied.baseMaterials = renderer->SharedMaterials();
  }
  MaterialArray array =
      std::make_shared<const std::vector<std::shared_ptr<engine::Material>>>(std::move(copies));
  applied.appliedMaterialSets.push_back(array);
  renderer->SetSharedMaterials(*array);
  return array;
}

MaterialArray MaterialManager::ApplyTint(engine::Renderer* renderer, const engine::Color& colour) {
  if (!renderer) return nullptr;
  std::vector<std::shared_ptr<engine::Material>> copies;
  // A null slot gets a new material rather than being skipped, which keeps the copies in step with
  // the renderer's slots.
  for (const std::shared_ptr<engine::Material>& m : renderer->SharedMaterials())
    copies.push_back(m ? CopyWithColorAndShader(*m, colour, m->shader)
                       : std::make_shared<engine::Material>());
  return Track(renderer, std::move(copies));
}

MaterialArray MaterialManager::SwapShader(engine::Renderer* renderer, std::string_view shader,
                                          bool permanent) {
  if (!renderer) return nullptr;
  std::vector<std::shared_ptr<engine::Material>> copies;
  for (const std::shared_ptr<engine::Material>& m : renderer->SharedMaterials())
    copies.push_back(m ? CopyWithColorAndShader(*m, m->GetColor(kColorProperty), shader)
                       : std::make_shared<engine::Material>(std::string(shader)));
  if (!permanent) return Track(renderer, std::move(copies));
  auto array = std::make_shared<const std::vector<std::shared_ptr<engine::Material>>>(std::move(copies));
  renderer->SetSharedMaterials(*array);
  return array;
}

void MaterialManager::ReleaseMaterials(engine::Renderer* renderer, const MaterialArray& materials) {
  if (!renderer || !materials) return;
  auto it = renderers_.find(renderer);
  if (it == renderers_.end() || it->second.renderer.Get() != renderer) return;
  Applied& applied = it->second;
  auto& sets = applied.appliedMaterialSets;
  // Compares pointers, not contents, so two tints of the same colour remain separate sets.
  auto found = std::find(sets.begin(), sets.end(), materials);
  if (found == sets.end()) return;
  sets.erase(found);
  // The released copies go with the last array that holds them.
  if (!sets.empty()) {
    // With sets A and B applied in that order, releasing A leaves B showing, and releasing B shows
    // A again.
    renderer->SetSharedMaterials(*sets.back());
    return;
  }
  // Moving the base out is fine because its entry is erased next; applied and sets must not be
  // used after that.
  renderer->SetSharedMaterials(std::move(applied.baseMaterials));
  // Unchanged again: the next set starts from whatever the renderer shows
  // then, a permanent swap made meanwhile included.
  renderers_.erase(it);
}

std::size_t MaterialManager::StackDepth(const engine::Renderer* renderer) const {
  auto it = renderers_.find(renderer);
  return it == renderers_.end() ? 0 : it->second.appliedMaterialSets.size();
}

}  // namespace orvane::quality
