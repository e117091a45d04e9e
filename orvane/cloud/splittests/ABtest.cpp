#include "orvane/cloud/splittests/ABtest.hpp"

#include <deque>

#include "orvane/common/core/DocumentConfig.hpp"
#include "orvane/game/config/ABTestConfigKeys.hpp"

namespace orvane::cloud {

const common::DocumentFields<ABTestVariant>& ABTestVariant::Document() {
  using C = ABTestVariant;
  static const auto fields = common::DocumentFields<C>()
                                 .String("Name", &C::name)
                                 .String("ServerFilterName", &C::serverFilterName)
                                 .OptionalRecord("Range", &C::range, OrvRangeInt::Document());
  return fields;
}

const common::DocumentFields<CloudCondition>& CloudCondition::Document() {
  using C = CloudCondition;
  static const auto fields = common::DocumentFields<C>()
                                 .String("ConditionVariable", &C::conditionVariable)
                                 .OptionalRecord("VariableRange", &C::variableRange, OrvRangeInt::Document());
  return fields;
}

const common::DocumentFields<ABtest>& ABtest::Document() {
  using C = ABtest;
  using common::DocumentKind;
  static const auto fields =
      common::DocumentFields<C>()
          .String("Id", &C::id)
          .Boolean("IsEnabled", &C::isEnabled)
          .List<DocumentKind::String>("Platforms", &C::platforms)
          .Integer("AnalyticsDimension", &C::analyticsDimension)
          .Integer("GameAnalyticsDimension", &C::gameAnalyticsDimension)
          .Boolean("DividesMultiplayerServers", &C::dividesMultiplayerServers)
          .Boolean("ForceVariantChange", &C::forceVariantChange)
          .Boolean("AllowLaterApplyIfConditionsChangeToTrue", &C::allowLaterApplyIfConditionsChangeToTrue)
          .Boolean("DisableWhenConditionsNoLongerTrue", &C::disableWhenConditionsNoLongerTrue)
          .RecordList("Variants", &C::variants, ABTestVariant::Document())
          .RecordList("Conditions", &C::conditions, CloudCondition::Document())
          .Record("StartDate", &C::startDate, common::SerializedDateTime::Document())
          .Record("EndDate", &C::endDate, common::SerializedDateTime::Document());
  return fields;
}

namespace {
// Every split test has the same record, under its own asset's key.
[[maybe_unused]] const bool kRegistered = [] {
  static std::deque<common::DocumentConfigOf<ABtest>> configs;
  for (std::string_view key : gralmok::kABTestConfigMembers)
    common::DocumentConfigRegistry::Register(configs.emplace_back(key, ABtest::Document()));
  return true;
}();
}  // namespace

}  // namespace orvane::cloud
