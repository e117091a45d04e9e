#pragma once
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/game/progression/RaterQualityConditions.hpp"

namespace orvane::gralmok {

// When one rating-prompt moment may show, by quality level.
struct RaterConditionConfig {
  std::vector<RaterQualityConditions> DisplayTimesByQuality;

  // The first range that holds the quality level; an empty one without.
  const RaterQualityConditions& GetQualityConditions(int qualityLevel) const {
    static const RaterQualityConditions kNone;
    for (const RaterQualityConditions& range : DisplayTimesByQuality)
      if (range.MinQuality <= qualityLevel && qualityLevel <= range.MaxQuality) return range;
    return kNone;
  }
  // More than the configured seconds of gameplay (at least 1) since the
  // last display.
  bool IsDisplayTimeReached(int gameplayTime, int lastDisplayGameplayTime, int qualityLevel,
                            int displayCount) const {
    const int time = GetQualityConditions(qualityLevel).GetDisplayTime(displayCount);
    return time >= 1 && static_cast<long long>(lastDisplayGameplayTime) + time < gameplayTime;
  }

  static const common::DocumentFields<RaterConditionConfig>& Document();

  ENGINE_FIELDS(RaterConditionConfig, DisplayTimesByQuality)
};

}  // namespace orvane::gralmok
