#pragma once
#include <optional>
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/cloud/splittests/OrvRangeInt.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::cloud {

// One variant of a split test: the player numbers that fall into it and the
// name that separates its players' servers.
struct ABTestVariant {
  std::string name = "none";
  std::string serverFilterName = "none";
  std::optional<OrvRangeInt> range;

  static const common::DocumentFields<ABTestVariant>& Document();

  ENGINE_FIELDS(ABTestVariant, name, serverFilterName, range)
};

}  // namespace orvane::cloud
