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

  static const common::DocumentFields<RaterQualityConditions>& Document();

  ENGINE_FIELDS(RaterQualityConditions, MinQuality, MaxQuality, RaterTimes)
};

}  // namespace orvane::gralmok
