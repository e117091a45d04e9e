#include "orvane/common/TextAsset.hpp"

#include <fstream>
#include <sstream>

namespace orvane::common {

std::optional<std::string> TextAsset::Load(std::string_view path) {
  // Resource paths are relative and never climb out of the resource root.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return std::nullopt;
  for (const char* extension : {".csv", ".txt", ".json", ".bytes"}) {
    std::ifstream in(std::string(ORV_DATA_DIR) + "/Resources/" + std::string(path) + extension, std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  return std::nullopt;
}

}  // namespace orvane::common
