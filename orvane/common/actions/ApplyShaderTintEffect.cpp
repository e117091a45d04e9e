/*
 * Tints each live renderer of the target through the material manager and keeps the material array
 * it gets back beside that renderer. Removal hands the same arrays back, so it releases this
 * effect's own tints and no others.
 */
#include "orvane/common/actions/ApplyShaderTintEffect.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterModelInfo.hpp"

namespace orvane::common {

ENGINE_COMPONENT(ApplyShaderTintEffect);
ENGINE_TYPE(ApplyShaderTintEffect);

void ApplyShaderTintEffect::OnAdd(const CharacterStats&, CharacterStats&, const ActionParams* params) {
  CharacterCache* target = params ? params->TargetCache() : nullptr;
  if (!target) return;
  // The character's cached renderers are preferred. An empty list falls back to the LOD renderers
  // of a CharacterModelInfo, and without that nothing is tinted.
  const std::vector<engine::Ref<engine::Renderer>>* renderers = &target->Renderers();
  if (renderers->empty()) {
    const auto* model = target->GetObject().GetComponentInChildren<CharacterModelInfo>();
    if (!model) return;
    renderers = &model->lodRenderers;
  }
  quality::MaterialManager* materials = quality::MaterialManager::Instance();
  for (const engine::Ref<engine::Renderer>& ref : *renderers) {
    engine::Renderer* renderer = ref.Get();
    if (!renderer) continue;
    quality::MaterialArray tinted = materials->ApplyTint(renderer, tintColor);
    bool replaced = false;
    for (auto& [known, array] : tintedMaterials_)
      if (known.Get() == renderer) {
        // Added again while on: the earlier tint would stay on the stack
        // with nothing left to release it.
        materials->ReleaseMaterials(renderer, array);
        // Copied, not moved: the loop runs on after a match, so the new array has to stay intact
        // until the search is over.
        array = tinted;
        replaced = true;
      }
    if (!replaced) tintedMaterials_.emplace_back(ref, std::move(tinted));
  }
}

void ApplyShaderTintEffect::OnRemove(const CharacterStats&, CharacterStats&, const ActionParams*) {
  if (!tintedMaterials_.empty() && quality::MaterialManager::hasInstance()) {
    quality::MaterialManager* materials = quality::MaterialManager::Instance();
    // A renderer destroyed in the meantime reads as null and is skipped; its entry goes with the
    // clear below.
    for (const auto& [renderer, array] : tintedMaterials_)
      if (engine::Renderer* r = renderer.Get()) materials->ReleaseMaterials(r, array);
  }
  tintedMaterials_.clear();
}

}  // namespace orvane::common
