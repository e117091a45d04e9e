#pragma once
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonDataAsset.hpp"
#include "orvane/game/animals/NPCTierSetting.hpp"

namespace orvane::gralmok {

// The tiers of the spawn-area brush of the animal tools; the game itself
// never reads it.
class NPCSpawnBrushConfig : public common::SingletonDataAsset<NPCSpawnBrushConfig> {
 public:
  static constexpr std::string_view BRUSH_CONFIG_PATH = "NPCSpawnBrushConfig";
  static NPCSpawnBrushConfig* Instance() { return LoadInstance(BRUSH_CONFIG_PATH); }

  const std::vector<NPCTierSetting>& TierSettings() const { return tierSettings; }

  std::vector<NPCTierSetting> tierSettings;

  ENGINE_FIELDS(NPCSpawnBrushConfig, tierSettings)
};

}  // namespace orvane::gralmok
