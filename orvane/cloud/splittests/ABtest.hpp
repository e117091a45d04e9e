#pragma once
#include <cstdint>
#include <string>
#include <string_view>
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
  static constexpr std::string_view VARIANT_NONE = "none";
  static constexpr std::string_view EMPTY_SERVER_ABTESTS_STRING = "empty";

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

  // Enabled, and its platform list is empty or names the running platform
  // (exactly, letter case included).
  bool IsAvailable() const;
  // start <= time < end, by milliseconds alone.
  bool IsInDateRange(const common::SerializedDateTime& time) const;
  // The first variant whose range holds the number; a variant listed
  // without a range is never chosen. None: a default "none" variant.
  ABTestVariant GetVariantForNumber(int number) const;
  std::string GetVariantNameForNumber(int number) const;
  bool HasVariant(std::string_view name) const;
  static bool IsNoneVariant(std::string_view name) { return name == VARIANT_NONE; }

  std::int64_t StartDateBinary() const { return startDate.MillisecondsSince1970(); }
  std::int64_t EndDateBinary() const { return endDate.MillisecondsSince1970(); }
  void SetStartDateBinary(std::int64_t ms) { startDate.SetMillisecondsSince1970(ms); }
  void SetEndDateBinary(std::int64_t ms) { endDate.SetMillisecondsSince1970(ms); }

  // The members of its record in the split-test document, in their order.
  static const common::DocumentFields<ABtest>& Document();

  ENGINE_FIELDS(ABtest, id, isEnabled, platforms, analyticsDimension, gameAnalyticsDimension,
                dividesMultiplayerServers, forceVariantChange, allowLaterApplyIfConditionsChangeToTrue,
                disableWhenConditionsNoLongerTrue, variants, conditions, startDate, endDate)
};

}  // namespace orvane::cloud
