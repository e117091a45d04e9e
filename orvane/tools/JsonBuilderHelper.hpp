#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace orvane::tools {

// One open container of the parser generator's model of the JSON writer.
struct JsonBuilderHelper {
  std::string currentProperty;  // the container's member name
  std::int32_t nesting = 0;     // its depth in the field walk
  bool isArray = false;
  std::string type;  // the class or element type name

  JsonBuilderHelper(std::string currentProperty, std::int32_t nesting, std::string type, bool isArray)
      : currentProperty(std::move(currentProperty)),
        nesting(nesting),
        isArray(isArray),
        type(std::move(type)) {}
};

}  // namespace orvane::tools
