/*
 * Finds the character's cache and level-of-detail group, then paints the group's renderers with
 * the configured texture. OnCreate fills only the references left unset; OnStart fetches the
 * player's configuration and passes it to ApplySkin, which can also be called directly with
 * another one.
 */
#include "orvane/game/ui/CharacterSkinSwapper.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/game/progression/PlayerConfig.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/ui/SkinPainting.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterSkinSwapper);
ENGINE_TYPE(CharacterSkinSwapper);

void CharacterSkinSwapper::OnCreate() {
  if (!mCharacterCache.Get()) {
    auto* own = GetComponent<common::CharacterCache>();
    mCharacterCache = own ? own : GetComponentInParent<common::CharacterCache>();
  }
  if (!lodGroup.Get()) {
    auto* own = GetComponent<quality::LODGroup>();
    common::CharacterCache* cache = mCharacterCache.Get();
    // A group on this object wins over the one on the character's object. The fallback needs the
    // cache, which is why that is resolved first.
    lodGroup = own ? own : cache ? cache->GetObject().GetComponent<quality::LODGroup>() : nullptr;
  }
}

void CharacterSkinSwapper::OnStart() {
  common::CharacterCache* cache = mCharacterCache.Get();
  // A missing cache, PlayerInfo or configuration ends the start quietly, with the template's look
  // kept.
  PlayerInfo* info = cache ? cache->GetCachedComponent<PlayerInfo>() : nullptr;
  if (const PlayerConfig* config = info ? info->playerConfig() : nullptr) ApplySkin(*config);
}

void CharacterSkinSwapper::ApplySkin(const PlayerConfig& config) {
  quality::LODGroup* lod = lodGroup.Get();
  if (!lod) {
    logging::Error("ui", "Missing renderer on object {}", GetObject().Name());
    return;
  }
  // A configuration without a texture keeps the template's.
  if (config.Texture().empty()) return;
  // Covers the renderers of all levels, since one left out would show the template's texture
  // whenever its level is displayed. Empty references are skipped.
  for (const engine::Ref<engine::Renderer>& renderer : lod->LODRenderers())
    if (engine::Renderer* r = renderer.Get()) PaintMainTexture(*r, config.Texture());
}

}  // namespace orvane::gralmok
