#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Fields.hpp"
#include "orvane/cloud/splittests/OrvRangeInt.hpp"
#include "orvane/cloud/splittests/RangeString.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::cloud {

// A condition on one player value under which a split test applies. The
// documents carry numeric conditions only; text conditions come from packed
// assets.
struct CloudCondition {
  std::string conditionVariable;
  bool isNumericCondition = true;
  std::optional<OrvRangeInt> variableRange;
  std::optional<RangeString> variableRangeString;

  // A numeric condition tests numbers and lets texts pass; a text condition
  // the other way round. A condition without the range it needs fails,
  // logged under "cloud".
  bool IsSatisfiedBy(int value) const;
  bool IsSatisfiedBy(float value) const;
  bool IsSatisfiedBy(std::string_view value) const;

  static const common::DocumentFields<CloudCondition>& Document();

  ENGINE_FIELDS(CloudCondition, conditionVariable, isNumericCondition, variableRange, variableRangeString)

 private:
  bool MissingRange() const;
};

}  // namespace orvane::cloud
