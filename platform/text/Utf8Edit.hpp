#pragma once
// Counting, cutting and checking UTF-8 text by characters, walked as
// Utf8.hpp walks it, so malformed bytes count one each here as there.
#include <cstddef>
#include <string>
#include <string_view>

#include "text/Utf8.hpp"
#include "text/Utf8Decode.hpp"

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

// The UTF-16 code units the text takes where a peer or a control counts in
// them: two for a four-byte character, one for any other (and for each
// malformed byte, which becomes one replacement character there).
inline std::size_t Utf16UnitCount(std::string_view s) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < s.size();) {
    const std::size_t length = Utf8CharacterLength(s, at);
    units += length == 4 ? 2 : 1;
    at += length;
  }
  return units;
}

// The longest start of `s` of at most `maxBytes` bytes that ends between
// two characters, so a length-prefixed field never carries half of one.
inline std::string_view Utf8CutToBytes(std::string_view s, std::size_t maxBytes) {
  if (s.size() <= maxBytes) return s;
  std::size_t at = 0;
  while (at < s.size()) {
    const std::size_t next = at + Utf8CharacterLength(s, at);
    if (next > maxBytes) break;
    at = next;
  }
  return s.substr(0, at);
}

// The same by UTF-16 units: a four-byte character that would need the last
// unit and one more is left out whole.
inline std::string_view Utf8CutToUtf16Units(std::string_view s, std::size_t maxUnits) {
  std::size_t at = 0;
  std::size_t units = 0;
  while (at < s.size()) {
    const std::size_t length = Utf8CharacterLength(s, at);
    const std::size_t need = length == 4 ? 2 : 1;
    if (units + need > maxUnits) break;
    units += need;
    at += length;
  }
  return s.substr(0, at);
}

// True when every byte belongs to a well-formed character: no stray
// continuation bytes, truncated, overlong or surrogate sequences.
inline bool IsValidUtf8(std::string_view s) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
  for (std::size_t at = 0; at < s.size();) {
    std::uint32_t cp = 0;
    at += DecodeUtf8(bytes + at, s.size() - at, cp);
    if (cp == kInvalidCodePoint) return false;
  }
  return true;
}

}  // namespace text
