#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/config/GameMode.hpp"
#include "orvane/game/flow/GameplaySceneConfig.hpp"

namespace orvane::gralmok {

// The gameplay worlds by game mode: cooperative play has its own list, every
// other mode (none included) plays the PvP list.
class GameplayScenesGlobalConfig : public engine::Asset {
 public:
  engine::AssetRef<GameplaySceneConfig> pvpGameplaySceneConfig;
  engine::AssetRef<GameplaySceneConfig> pveGameplaySceneConfig;

  GameplaySceneConfig* PvPGameplaySceneConfig() const { return pvpGameplaySceneConfig.Get(); }
  GameplaySceneConfig* PvEGameplaySceneConfig() const { return pveGameplaySceneConfig.Get(); }
  // The list of that mode; null when the configuration lacks it.
  GameplaySceneConfig* ForMode(GameMode mode) const {
    return mode == GameMode::coop ? PvEGameplaySceneConfig() : PvPGameplaySceneConfig();
  }

  ENGINE_FIELDS(GameplayScenesGlobalConfig, pvpGameplaySceneConfig, pveGameplaySceneConfig)
};

}  // namespace orvane::gralmok
