#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

// The number of the difficulty set each mode uses.
struct RoomDifficultyModeSettings {
  int coop = 0;
  int pvp = 0;

  int Coop() const { return coop; }
  int Pvp() const { return pvp; }

  static const common::DocumentFields<RoomDifficultyModeSettings>& Document();

  ENGINE_FIELDS(RoomDifficultyModeSettings, coop, pvp)
};

}  // namespace orvane::gralmok
