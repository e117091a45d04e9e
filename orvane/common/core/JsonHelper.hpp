#pragma once
#include <string_view>

#include "text/Json.hpp"

namespace orvane::common {

class JsonHelper {
 public:
  // Whether `value` is an object with a member of that name. None, a string
  // and every other non-object answer false, so a caller walking a document
  // of the wrong shape reads it as absent instead of failing.
  static bool JsonDataContainsKey(const text::Json* value, std::string_view name);
};

}  // namespace orvane::common
