#pragma once
#include <optional>
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/cloud/splittests/OrvRangeInt.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::cloud {

// A condition on one player value under which a split test applies. The
// documents carry numeric conditions only.
struct CloudCondition {
  std::string conditionVariable;
  bool isNumericCondition = true;
  std::optional<OrvRangeInt> variableRange;

  static const common::DocumentFields<CloudCondition>& Document();

  ENGINE_FIELDS(CloudCondition, conditionVariable, isNumericCondition, variableRange)
};

}  // namespace orvane::cloud
