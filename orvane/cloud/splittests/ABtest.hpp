#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/cloud/splittests/ABTestVariant.hpp"
#include "orvane/cloud/splittests/CloudCondition.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::cloud {

// The definition of one split test: whether and where it runs, when, its
// variants and the conditions on player data under which it applies. The
// split-test configuration document fills the data holder's copies.
class ABtest : public engine::Asset {
 public:
  std::string id;
  bool isEnabled = false;
  std::vector<std::string> platforms;  // empty: every platform
  int analyticsDimension = 0;
  int gameAnalyticsDimension = 0;
  bool dividesMultiplayerServers = false;
  bool forceVariantChange = false;
  bool allowLaterApplyIfConditionsChangeToTrue = true;
  bool disableWhenConditionsNoLongerTrue = false;
  std::vector<ABTestVariant> variants;  // tried in order
  std::vector<CloudCondition> conditions;
  common::SerializedDateTime startDate{std::int64_t{0}, 0.0f};  // inclusive
  common::SerializedDateTime endDate{std::int64_t{0}, 0.0f};    // exclusive

  // The members of its record in the split-test document, in their order.
  static const common::DocumentFields<ABtest>& Document();

  ENGINE_FIELDS(ABtest, id, isEnabled, platforms, analyticsDimension, gameAnalyticsDimension,
                dividesMultiplayerServers, forceVariantChange, allowLaterApplyIfConditionsChangeToTrue,
                disableWhenConditionsNoLongerTrue, variants, conditions, startDate, endDate)
};

}  // namespace orvane::cloud
