#include "orvane/tools/CloudParserDataFileWrite.hpp"

#include <system_error>

namespace orvane::tools {

engine::FileStatus CloudParserDataFileWrite::EnsureFolder(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  std::error_code failed;
  if (folder.empty() || std::filesystem::is_directory(folder, failed)) return {};
  return engine::Files::CreateFolders(folder);
}

engine::FileStatus CloudParserDataFileWrite::WriteLines(const std::filesystem::path& path,
                                                        const std::vector<std::string>& lines) {
  if (engine::FileStatus made = EnsureFolder(path); !made.Ok()) return made;
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  std::string contents;
  contents.reserve(size);
  for (const std::string& line : lines) {
    contents += line;
    contents += '\n';
  }
  return engine::Files::WriteAtomically(path, contents);
}

}  // namespace orvane::tools
