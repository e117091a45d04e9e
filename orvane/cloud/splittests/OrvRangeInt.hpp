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

  // The kind by name: "Range", "Exact" or "Modulo".
  std::string_view TypeString() const;
  // False, keeping the kind, for any other name (the comparison is exact).
  bool SetTypeString(std::string_view name);

  bool Contains(int value) const;

  static const common::DocumentFields<OrvRangeInt>& Document();

  ENGINE_FIELDS(OrvRangeInt, hasMinimum, min, isMinInclusive, hasMaximum, max, isMaxInclusive, type,
                exactNumbers, moduloBase, moduloExcessParts)
};

}  // namespace orvane::cloud
