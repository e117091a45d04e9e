#pragma once
#include <string>
#include <utility>
#include <vector>

namespace orvane::tools {

// One key of a merging list: the list, the key's member name and the names
// of the nested objects it sits in, outermost first.
struct JsonKeyVerifier {
  std::string listName;
  std::string key;
  std::vector<std::string> keyPath;

  JsonKeyVerifier(std::string listName, std::string key, const std::vector<std::string>& keyPath)
      : listName(std::move(listName)), key(std::move(key)), keyPath(keyPath) {}
};

}  // namespace orvane::tools
