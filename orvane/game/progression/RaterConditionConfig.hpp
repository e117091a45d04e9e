#pragma once
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/game/progression/RaterQualityConditions.hpp"

namespace orvane::gralmok {

// When one rating-prompt moment may show, by quality level.
struct RaterConditionConfig {
  std::vector<RaterQualityConditions> DisplayTimesByQuality;

  static const common::DocumentFields<RaterConditionConfig>& Document();

  ENGINE_FIELDS(RaterConditionConfig, DisplayTimesByQuality)
};

}  // namespace orvane::gralmok
