#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Files.hpp"

namespace orvane::tools {

// Writes the source files the parser generator produces: the generator
// computes the reading and writing lines, this wraps them into complete
// header-only parser classes. Failures come back as the status; a file is
// replaced whole or not at all, so a failed write keeps the file that was
// there.
class CloudParserDataFileWrite {
 public:
  static constexpr std::string_view kExtension = ".hpp";
  using Lines = std::vector<std::string>;

  // Creates the directory part of `path` (with missing parents) when it is
  // not empty and does not exist.
  static engine::FileStatus EnsureFolder(const std::filesystem::path& path);
  // The lines, in order, each ending in a line break, as the file at `path`.
  static engine::FileStatus WriteLines(const std::filesystem::path& path, const Lines& lines);

  static engine::FileStatus CreateDummyFile(const std::string& folder, const std::string& className);
  // A parser class whose exports return empty text and whose imports do nothing.
  static engine::FileStatus CreateGeneratedDummyFile(const std::string& folder, const std::string& className);
  // The parser of one custom data asset, written as `stem` + "Parser" + kExtension.
  static engine::FileStatus CreateFile(const std::string& stem, const std::string& className,
                                       const Lines& includes, const Lines& writeLines,
                                       const Lines& objectLines, const Lines& readerLines);
  // The full parser of the split-test, configuration and save documents,
  // written as `folder` + `className` + kExtension.
  static engine::FileStatus CreateFile(const std::string& folder, const std::string& className,
                                       const Lines& includes, const Lines& abTestWriteLines,
                                       const Lines& configWriteLines, const Lines& saveWriteLines,
                                       const Lines& abTestObjectLines, const Lines& configObjectLines,
                                       const Lines& saveObjectLines, const Lines& readerLines);

  // The text the file writes, in its lines (for tests and the drift check).
  static Lines FullParserText(const std::string& className, const Lines& includes,
                              const Lines& abTestWriteLines, const Lines& configWriteLines,
                              const Lines& saveWriteLines, const Lines& abTestObjectLines,
                              const Lines& configObjectLines, const Lines& saveObjectLines,
                              const Lines& readerLines);
  static Lines CustomParserText(const std::string& className, const Lines& includes, const Lines& writeLines,
                                const Lines& objectLines, const Lines& readerLines);
};

}  // namespace orvane::tools
