#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The outcome of a file operation: empty error on success.
struct FileStatus {
  std::string error;
  bool Ok() const { return error.empty(); }
};

struct FileText {
  std::string text;
  std::string error;
  bool Ok() const { return error.empty(); }
};

// Plain file work for tools and downloads, with errors as results.
class Files {
 public:
  // One part of a path that names something inside its folder: not empty,
  // not "." or "..", no separator and no control character.
  static bool IsSafePart(std::string_view part);
  // The folder and every missing parent.
  static FileStatus CreateFolders(const std::filesystem::path& folder);
  static FileText ReadAll(const std::filesystem::path& file);
  // Writes beside the file first and renames over it, so a reader never sees
  // half a file and a failed write leaves the old one.
  static FileStatus WriteAtomically(const std::filesystem::path& file, std::string_view contents);
};

}  // namespace engine
