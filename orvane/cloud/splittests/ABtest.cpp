/*
 * Answers whether a split test can run here and now and which variant a player number falls into,
 * and describes how tests and variants are read from the configuration document. The number
 * lookups share one first-match search, so they agree on the variant. At start-up the file
 * registers one document configuration per split-test key, all using the same field table.
 */
#include "orvane/cloud/splittests/ABtest.hpp"

#include <algorithm>
#include <deque>

#include "orvane/common/application/VersionUtils.hpp"
#include "orvane/common/core/DocumentConfig.hpp"
#include "orvane/game/config/ABTestConfigKeys.hpp"

namespace orvane::cloud {

ENGINE_TYPE(ABtest);
namespace {

// List order decides when ranges overlap: if the first two variants both hold 15, the first one
// wins. The pointer refers into the given vector and is valid only while that vector is unchanged.
const ABTestVariant* FirstVariantHolding(const std::vector<ABTestVariant>& variants, int number) {
  for (const ABTestVariant& variant : variants)
    if (variant.range && variant.range->Contains(number)) return &variant;
  return nullptr;
}

}  // namespace

bool ABtest::IsAvailable() const {
  if (!isEnabled) return false;
  if (platforms.empty()) return true;
  const std::string running = common::VersionUtils::PlatformName();
  return std::find(platforms.begin(), platforms.end(), running) != platforms.end();
}

bool ABtest::IsInDateRange(const common::SerializedDateTime& time) const {
  const std::int64_t at = time.MillisecondsSince1970();
  // With start 1000 and end 2000, the times 1000 and 1999 are inside and 2000 is outside. Equal
  // start and end dates, as in a default-constructed test, leave no time inside.
  return StartDateBinary() <= at && at < EndDateBinary();
}

ABTestVariant ABtest::GetVariantForNumber(int number) const {
  const ABTestVariant* variant = FirstVariantHolding(variants, number);
  // Returns a copy, so the caller may keep it after the definition changes. The fallback's name is
  // "none", which is how callers recognise with IsNoneVariant that no range matched.
  return variant ? *variant : ABTestVariant{};
}

std::string ABtest::GetVariantNameForNumber(int number) const {
  const ABTestVariant* variant = FirstVariantHolding(variants, number);
  return variant ? variant->name : std::string(VARIANT_NONE);
}

bool ABtest::HasVariant(std::string_view name) const {
  // Compares names exactly. The manager uses this to see whether a saved variant still exists in
  // the current definition.
  return std::any_of(variants.begin(), variants.end(),
                     [&](const ABTestVariant& v) { return v.name == name; });
}

const common::DocumentFields<ABTestVariant>& ABTestVariant::Document() {
  using C = ABTestVariant;
  // Built on the first call, so the registration during static initialisation can use it whatever
  // the order in which other statics are set up.
  static const auto fields = common::DocumentFields<C>()
                                 .String("Name", &C::name)
                                 .Via("name")
                                 .String("ServerFilterName", &C::serverFilterName)
                                 .Via("serverFilterName")
                                 .OptionalRecord("Range", &C::range, OrvRangeInt::Document())
                                 .Via("range");
  return fields;
}

const common::DocumentFields<ABtest>& ABtest::Document() {
  using C = ABtest;
  using common::DocumentKind;
  // Nested tables for variants, conditions and dates are fetched while this one is being built,
  // which also happens once. A new document member needs an entry here as well as a field in the
  // class.
  static const auto fields =
      common::DocumentFields<C>()
          .String("Id", &C::id)
          .Via("id")
          .Boolean("IsEnabled", &C::isEnabled)
          .Via("isEnabled")
          .List<DocumentKind::String>("Platforms", &C::platforms)
          .Via("platforms")
          .Integer("AnalyticsDimension", &C::analyticsDimension)
          .Via("analyticsDimension")
          .Integer("GameAnalyticsDimension", &C::gameAnalyticsDimension)
          .Via("gameAnalyticsDimension")
          .Boolean("DividesMultiplayerServers", &C::dividesMultiplayerServers)
          .Via("dividesMultiplayerServers")
          .Boolean("ForceVariantChange", &C::forceVariantChange)
          .Via("forceVariantChange")
          .Boolean("AllowLaterApplyIfConditionsChangeToTrue", &C::allowLaterApplyIfConditionsChangeToTrue)
          .Via("allowLaterApplyIfConditionsChangeToTrue")
          .Boolean("DisableWhenConditionsNoLongerTrue", &C::disableWhenConditionsNoLongerTrue)
          .Via("disableWhenConditionsNoLongerTrue")
          .RecordList("Variants", &C::variants, ABTestVariant::Document())
          .Via("variants")
          .RecordList("Conditions", &C::conditions, CloudCondition::Document())
          .Via("conditions")
          .Record("StartDate", &C::startDate, common::SerializedDateTime::Document())
          .Via("startDate")
          .Record("EndDate", &C::endDate, common::SerializedDateTime::Document())
          .Via("endDate");
  return fields;
}

namespace {
// Every split test has the same record, under its own asset's key.
[[maybe_unused]] const bool kRegistered = [] {
  // A deque does not move its elements when it grows at the end, so references given to Register
  // stay valid while further keys are added; a vector could reallocate and break them. Being
  // static, the configurations also outlive this lambda.
  static std::deque<common::DocumentConfigOf<ABtest>> configs;
  for (std::string_view key : gralmok::kABTestConfigMembers)
    common::DocumentConfigRegistry::Register(configs.emplace_back(key, ABtest::Document()));
  return true;
}();
}  // namespace

}  // namespace orvane::cloud
