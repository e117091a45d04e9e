#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Files.hpp"

namespace orvane::tools {

// Writes the source files the parser generator produces. Failures come back
// as the status; a file is replaced whole or not at all, so a failed write
// keeps the file that was there.
class CloudParserDataFileWrite {
 public:
  // Creates the directory part of `path` (with missing parents) when it is
  // not empty and does not exist.
  static engine::FileStatus EnsureFolder(const std::filesystem::path& path);
  // The lines, in order, each ending in a line break, as the file at `path`.
  static engine::FileStatus WriteLines(const std::filesystem::path& path,
                                       const std::vector<std::string>& lines);
};

}  // namespace orvane::tools
