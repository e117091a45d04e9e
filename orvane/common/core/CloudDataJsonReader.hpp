#pragma once
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/Json.hpp"

namespace orvane::common {

// Member look-ups of the document readers, with the log lines authors use
// to find what a document lacks.
class CloudDataJsonReader {
 public:
  // The member `name` of `value` when it exists and is not JSON null; none
  // otherwise, with an information line saying which of the two it was.
  static const text::Json* getField(const text::Json* value, std::string_view name);
  // Follows `path` member by member and gives the text of the scalar found
  // there ("True"/"False" for a boolean); none, with an error or warning
  // line, when nothing or a container is there.
  static std::optional<std::string> ToObject(const text::Json* value, std::span<const std::string_view> path);
  static std::optional<std::string> ToObject(const text::Json* value,
                                             std::initializer_list<std::string_view> path) {
    return ToObject(value, std::span<const std::string_view>(path.begin(), path.size()));
  }
};

}  // namespace orvane::common
