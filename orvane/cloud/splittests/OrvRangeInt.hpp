#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/cloud/splittests/RangeType.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::cloud {

// A range of whole numbers with optional, inclusive or exclusive bounds, an
// exact list or a modulo rule; split tests assign players by it and
// conditions test player values with it.
struct OrvRangeInt {
  bool hasMinimum = false;
  int min = 0;
  bool isMinInclusive = false;
  bool hasMaximum = false;
  int max = 0;
  bool isMaxInclusive = false;
  RangeType type = RangeType::Range;
  std::vector<int> exactNumbers;
  int moduloBase = 0;
  std::vector<int> moduloExcessParts;

  // The kind by name: "Range", "Exact" or "Modulo"; another stored value as
  // its decimal number.
  std::string TypeString() const;
  // One of the three names exactly as written, or a decimal number (taken
  // as it is, even outside the three). False, keeping the kind, for any
  // other text.
  bool SetTypeString(std::string_view name);

  // A range that cannot be evaluated (modulo base 0) contains nothing and
  // warns once under "cloud".
  bool Contains(int value) const;
  // The value rounded to the nearest integer (halves to even), saturated to
  // 32 bits (not-a-number as 0), then tested as above.
  bool Contains(float value) const;

  static const common::DocumentFields<OrvRangeInt>& Document();

  ENGINE_FIELDS(OrvRangeInt, hasMinimum, min, isMinInclusive, hasMaximum, max, isMaxInclusive, type,
                exactNumbers, moduloBase, moduloExcessParts)

 private:
  mutable bool warned_ = false;
};

}  // namespace orvane::cloud
