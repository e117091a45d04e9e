/*
 * Tests a float against an exact list, by plain equality without tolerance, or against two
 * optional bounds that can each only reject.
 */
#include "orvane/cloud/splittests/RangeFloat.hpp"

#include <algorithm>

namespace orvane::cloud {

ENGINE_TYPE(RangeFloat);

bool RangeFloat::Contains(float value) const {
  if (isExact) return std::find(exactNumbers.begin(), exactNumbers.end(), value) != exactNumbers.end();
  if (hasMinimum && (isMinInclusive ? value < min : value <= min)) return false;
  if (hasMaximum && (isMaxInclusive ? value > max : value >= max)) return false;
  return true;
}

}  // namespace orvane::cloud
