#pragma once
// What a program started by a test printed, read from the file its output
// goes to.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace programtest {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "r")) {
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0) text.append(buf.data(), n);
    std::fclose(f);
  }
  return text;
}

}  // namespace programtest
