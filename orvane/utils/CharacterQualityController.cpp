/*
 * Reads the quality level once, in OnStart, and fits one character to it: first the shader, then
 * the shadows. ShadowTypeFor picks the shadow kind, and SetRealShadows and DestroyBlob carry it
 * out. Later changes of level are not followed here.
 */
#include "orvane/utils/CharacterQualityController.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/presentation/MaterialManager.hpp"
#include "orvane/common/presentation/QualityController.hpp"

namespace orvane::utils {

ENGINE_COMPONENT(CharacterQualityController);
ENGINE_TYPE(CharacterQualityController);

// References already set in the fields win; the lookups only fill empty ones.
void CharacterQualityController::OnCreate() {
  characterCache_ = GetComponent<common::CharacterCache>();
  if (!blobShadowController) blobShadowController = GetComponentInChildren<BlobShadowController>(true);
  if (!characterLodGroup) characterLodGroup = GetComponent<quality::LODGroup>();
}

// The player test comes first because ownership only matters among players: anything else gets the
// NPC setting even if it is the local client's.
quality::CharacterShadowType CharacterQualityController::ShadowTypeFor(common::CharacterCache& cache) const {
  const quality::ShadowsQualityData& shadows = quality::QualityController::Instance()->ShadowsQualityData();
  if (!cache.IsPlayer()) return shadows.NpcShadowType;
  return cache.IsMine() ? shadows.PlayerShadowType : shadows.EnemyShadowType;
}

void CharacterQualityController::OnStart() {
  common::CharacterCache* cache = characterCache_.Get();
  quality::QualityController* levels = quality::QualityController::Instance();
  // The swap needs a character cache, a named shader and the Low level; otherwise the renderers
  // keep their materials.
  if (cache && !defaultShader.empty() &&
      levels->CharacterQualityData().ShaderQuality == quality::CharacterShaderQuality::Low) {
    quality::MaterialManager* materials = quality::MaterialManager::Instance();
    for (const engine::Ref<engine::Renderer>& r : cache->Renderers())
      if (engine::Renderer* renderer = r.Get()) materials->SwapShader(renderer, defaultShader, true);
  }
  if (!cache) return;
  switch (ShadowTypeFor(*cache)) {
    case quality::CharacterShadowType::Real:
      SetRealShadows(true);
      DestroyBlob();
      break;
    // The only case that keeps the blob object; it then shows or hides itself by its owner's life.
    case quality::CharacterShadowType::Blob:
      SetRealShadows(false);
      break;
    case quality::CharacterShadowType::None:
      SetRealShadows(false);
      DestroyBlob();
      break;
  }
}

// Without a LOD group the renderers stay unchanged, but the caller still goes on to remove the
// blob.
void CharacterQualityController::SetRealShadows(bool on) {
  quality::LODGroup* lod = characterLodGroup.Get();
  if (!lod) {
    logging::Warn("quality", "CharacterQualityController.characterLodGroup NOT FOUND");
    return;
  }
  for (const engine::Ref<engine::Renderer>& r : lod->LODRenderers())
    if (engine::Renderer* renderer = r.Get()) {
      renderer->receiveShadows = on;
      renderer->shadowCastingMode = on ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off;
    }
}

// Destroys the whole object carrying the blob, not just the component, so the blob must not sit on
// the character's own object.
void CharacterQualityController::DestroyBlob() {
  if (BlobShadowController* blob = blobShadowController.Get()) engine::Destroy(&blob->GetObject());
}

}  // namespace orvane::utils
