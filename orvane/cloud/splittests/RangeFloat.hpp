#pragma once
#include <vector>

#include "engine/data/Fields.hpp"

namespace orvane::cloud {

// A range of float values with optional, inclusive or exclusive bounds, or
// an exact list.
struct RangeFloat {
  bool hasMinimum = false;
  float min = 0.0f;
  bool isMinInclusive = false;
  bool hasMaximum = false;
  float max = 0.0f;
  bool isMaxInclusive = false;
  bool isExact = false;
  std::vector<float> exactNumbers;

  bool Contains(float value) const;

  ENGINE_FIELDS(RangeFloat, hasMinimum, min, isMinInclusive, hasMaximum, max, isMaxInclusive, isExact,
                exactNumbers)
};

}  // namespace orvane::cloud
