#pragma once
// Counting and trimming UTF-8 text by characters, walked as Utf8.hpp walks
// it, so malformed bytes count one each here as there.
#include <cstddef>
#include <string>
#include <string_view>

#include "text/Utf8.hpp"

namespace text {

inline std::size_t Utf8CharacterCount(std::string_view s) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < s.size(); at += Utf8CharacterLength(s, at)) ++count;
  return count;
}

// Removes the last character (all of its bytes); nothing for empty text.
inline void Utf8EraseLast(std::string& s) {
  std::size_t last = 0;
  for (std::size_t at = 0; at < s.size(); at += Utf8CharacterLength(s, at)) last = at;
  if (!s.empty()) s.erase(last);
}

}  // namespace text
