#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/Json.hpp"

namespace orvane::common {

// Typed members of a parsed JSON object, lenient the way backend responses
// need: numbers may come as strings and flags as numbers or strings. A
// member is missing when the node is absent, is a string, or has no member of
// that name; a missing member gives the default.
class JsonValueReader {
 public:
  // The text of a string member, nothing for null, the default otherwise.
  static std::optional<std::string> GetValue(const text::Json* json, std::string_view key,
                                             std::string_view defaultValue);
  static std::optional<std::string> GetValue(const text::Json* json, std::string_view key,
                                             const char* defaultValue) {
    return GetValue(json, key, std::string_view(defaultValue ? defaultValue : ""));
  }
  // Int, 64-bit integer or string members parse; 0 when the text does not.
  static int GetValue(const text::Json* json, std::string_view key, int defaultValue);
  static std::int64_t GetValue(const text::Json* json, std::string_view key, std::int64_t defaultValue);
  // Double, int or string members parse; 0 when the text does not.
  static float GetValue(const text::Json* json, std::string_view key, float defaultValue);
  // String, bool or int members: "1"/"true" and "0"/"false"; else the default.
  static bool GetValue(const text::Json* json, std::string_view key, bool defaultValue);
};

}  // namespace orvane::common
