#pragma once
#include <optional>
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/game/config/RoomDifficultyModeSettings.hpp"

namespace orvane::gralmok {

// The difficulty set numbers of one region, replacing the general ones there.
struct RoomDifficultyPerRegion {
  std::string region;
  // Absent when the document's element carried none; such an override
  // changes nothing.
  std::optional<RoomDifficultyModeSettings> modeSettings;

  const std::string& Region() const { return region; }

  static const common::DocumentFields<RoomDifficultyPerRegion>& Document();

  ENGINE_FIELDS(RoomDifficultyPerRegion, region, modeSettings)
};

}  // namespace orvane::gralmok
