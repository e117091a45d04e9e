#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::tools {

// The "Key" object of one merging list's elements, as the emitted writer
// steps that write it. The value step calls `WriteKeyValue(writer, value)`,
// which the generated parser overloads for numbers, flags and texts, so a
// key keeps its own JSON type.
class JsonKeyBuilder {
 public:
  JsonKeyBuilder(std::string listOrArrayName, std::int32_t listOrArrayNesting);

  // The key member `key` with the value expression `value`, inside the
  // nested objects named by `tempPathList` (outermost first; null: none).
  void addKey(std::string_view key, std::string_view value, const std::vector<std::string>* tempPathList);
  void closeKey();

  std::int32_t GetNesting() const { return listOrArrayNesting; }
  const std::vector<std::string>& GetKeyFields() const { return keyFields; }

  std::string listOrArrayName;
  std::int32_t listOrArrayNesting = 0;
  std::vector<std::string> keyFields;
};

}  // namespace orvane::tools
