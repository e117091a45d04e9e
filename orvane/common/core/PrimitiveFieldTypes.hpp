#pragma once
#include <algorithm>
#include <array>
#include <string_view>

namespace orvane::common {

// Whether a field of the type with this short name ("Int32", "Single",
// "String", "Boolean", "Int64"; exact case) is read as one scalar through
// CloudDataJsonReader::ToObject. Lists, arrays, enumerations and nested
// classes are not: the parser generator treats them by its own rules.
inline bool IsPrimitiveField(std::string_view typeName) {
  constexpr std::array<std::string_view, 5> kPrimitives = {"Int32", "Single", "String", "Boolean", "Int64"};
  return std::find(kPrimitives.begin(), kPrimitives.end(), typeName) != kPrimitives.end();
}

}  // namespace orvane::common
