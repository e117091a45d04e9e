#pragma once
// Walking UTF-8 text by characters (code points) without decoding it. A
// byte that starts no valid sequence counts as a character of its own, so
// malformed input is walked as well, never read past its end.
#include <cstddef>
#include <string_view>

namespace text {

// The bytes of the character that starts at `at` (1 at the end or past a
// truncated sequence's last byte).
inline std::size_t Utf8CharacterLength(std::string_view s, std::size_t at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  const std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
  std::size_t next = at + 1;
  while (next < at + length && next < s.size() && (static_cast<unsigned char>(s[next]) & 0xC0) == 0x80)
    ++next;
  return next - at;
}

// The start of `s` holding at most `maxCharacters` characters.
inline std::string_view Utf8Prefix(std::string_view s, int maxCharacters) {
  std::size_t at = 0;
  for (int n = 0; n < maxCharacters && at < s.size(); ++n) at += Utf8CharacterLength(s, at);
  return s.substr(0, at);
}

}  // namespace text
