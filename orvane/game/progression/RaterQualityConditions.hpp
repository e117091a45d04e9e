#pragma once
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/game/progression/RaterDisplayConfig.hpp"

namespace orvane::gralmok {

// The rating prompt's display limits for a range of quality levels.
struct RaterQualityConditions {
  int MinQuality = 0;
  int MaxQuality = 0;
  std::vector<RaterDisplayConfig> RaterTimes;

  // Seconds of gameplay needed after the last display for the row of that
  // display count; 0 without one.
  int GetDisplayTime(int displayCount) const {
    for (const RaterDisplayConfig& row : RaterTimes)
      if (row.DisplayCount == displayCount) return row.Time;
    return 0;
  }

  static const common::DocumentFields<RaterQualityConditions>& Document();

  ENGINE_FIELDS(RaterQualityConditions, MinQuality, MaxQuality, RaterTimes)
};

}  // namespace orvane::gralmok
