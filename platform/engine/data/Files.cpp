/*
 * Wraps standard file streams and std::filesystem so that failures come back as text in the
 * result. WriteAtomically writes, flushes and closes a temporary file before renaming it, and
 * removes it when a step after opening fails.
 */
#include "engine/data/Files.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

bool Files::IsSafePart(std::string_view part) {
  if (part.empty() || part == "." || part == "..") return false;
  // The cast keeps UTF-8 bytes such as 0xC3 from counting as control characters where char is
  // signed.
  for (char c : part)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

FileStatus Files::CreateFolders(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return {"cannot create " + folder.string() + ": " + ec.message()};
  if (!std::filesystem::is_directory(folder, ec)) return {folder.string() + " is not a folder"};
  return {};
}

FileText Files::ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {{}, "cannot open " + file.string()};
  std::ostringstream s;
  // An empty file sets failbit on s, not badbit on in, so it still reads as success with empty
  // text.
  s << in.rdbuf();
  if (in.bad()) return {{}, "cannot read " + file.string()};
  return {std::move(s).str(), {}};
}

FileStatus Files::WriteAtomically(const std::filesystem::path& file, std::string_view contents) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return {"cannot write " + temporary.string()};
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Flushing here brings out buffered write errors while the old file is still in place.
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return {"cannot write " + temporary.string()};
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return {"cannot replace " + file.string() + ": " + ec.message()};
  }
  return {};
}

}  // namespace engine
