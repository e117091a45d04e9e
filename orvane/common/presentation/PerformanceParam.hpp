#pragma once
#include <string>

#include "engine/data/Fields.hpp"

namespace orvane::quality {

// The bounds of the values evaluated under one name: ParamValue is the
// lowest let through, ParamOffset the highest.
struct PerformanceParam {
  const std::string& ParamName() const { return paramName; }
  float ParamValue() const { return paramValue; }
  float ParamOffset() const { return paramOffset; }

  std::string paramName;
  float paramValue = 0.0f;
  float paramOffset = 0.0f;

  ENGINE_FIELDS(PerformanceParam, paramName, paramValue, paramOffset)
};

struct SpecialPerformanceParams : PerformanceParam {
  const std::string& SpecialParamName() const { return specialParamName; }

  std::string specialParamName;

  ENGINE_FIELDS_WITH_BASE(SpecialPerformanceParams, PerformanceParam, specialParamName)
};

}  // namespace orvane::quality
