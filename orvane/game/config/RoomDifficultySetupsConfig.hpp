#pragma once
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/game/config/RoomDifficultyModeSettings.hpp"
#include "orvane/game/config/RoomDifficultyPerRegion.hpp"

namespace orvane::gralmok {

// Which room difficulties the game offers: the default set, or one numbered
// set per mode with overrides per region. Part of the global configuration.
class RoomDifficultySetupsConfig : public engine::Asset {
 public:
  static constexpr const char* PATH = "Configs/RoomDifficulty/RoomDifficultySetupsConfig";

  // True by default, so that a missing configuration still offers the
  // default set rather than no difficulty at all.
  bool useDefaultSetup = true;
  RoomDifficultyModeSettings modeSettings;
  std::vector<RoomDifficultyPerRegion> regionOverrideSettings;

  bool UseDefaultSetup() const { return useDefaultSetup; }
  RoomDifficultyModeSettings& ModeSettings() { return modeSettings; }
  std::vector<RoomDifficultyPerRegion>& RegionOverrideSettings() { return regionOverrideSettings; }

  static const common::DocumentFields<RoomDifficultySetupsConfig>& Document();

  ENGINE_FIELDS(RoomDifficultySetupsConfig, useDefaultSetup, modeSettings, regionOverrideSettings)
};

}  // namespace orvane::gralmok
