#include "orvane/tools/EditorPaths.hpp"

namespace orvane::tools {

std::string EditorPaths::StripExtension(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  // A dot that opens the file name (".gitignore") starts no extension.
  if (dot == std::string_view::npos || dot <= nameStart) return std::string(path);
  return std::string(path.substr(0, dot));
}

}  // namespace orvane::tools
