#pragma once
#include <string>
#include <string_view>

namespace orvane::tools {

class EditorPaths {
 public:
  // The path without its file name's extension (the dot included); a file
  // name without one, or a dot only in a folder name, leaves it unchanged.
  static std::string StripExtension(std::string_view path);
};

}  // namespace orvane::tools
