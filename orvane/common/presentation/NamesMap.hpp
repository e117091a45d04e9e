#pragma once
#include <string>

#include "engine/data/Fields.hpp"

namespace orvane::quality {

// A skill parameter's name and the bounds entry that holds its values.
struct NamesMap {
  const std::string& NetworkParamName() const { return networkParamName; }
  const std::string& PerformanceParamName() const { return performanceParamName; }

  std::string networkParamName;
  std::string performanceParamName;

  ENGINE_FIELDS(NamesMap, networkParamName, performanceParamName)
};

}  // namespace orvane::quality
