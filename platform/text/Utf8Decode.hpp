#pragma once
// Decoding UTF-8 one character at a time, for code that works on code points
// (case folding, the bad-word automaton). Malformed input is never read past
// its end: a byte that starts no valid sequence decodes as one invalid unit.
#include <cstddef>
#include <cstdint>

namespace text {

inline constexpr std::uint32_t kInvalidCodePoint = 0xFFFFFFFFu;

// Decodes the character at the start of `s` (n > 0 bytes). Returns its byte
// length (at least 1); `cp` is kInvalidCodePoint for a malformed, truncated,
// overlong or surrogate sequence, which then covers one byte.
inline std::uint32_t DecodeUtf8(const unsigned char* s, std::size_t n, std::uint32_t& cp) {
  const unsigned char c = s[0];
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  std::uint32_t len = 0;
  std::uint32_t value = 0;
  std::uint32_t min = 0;
  if ((c & 0xE0) == 0xC0) {
    len = 2, value = c & 0x1F, min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3, value = c & 0x0F, min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4, value = c & 0x07, min = 0x10000;
  } else {
    cp = kInvalidCodePoint;
    return 1;
  }
  if (n < len) {
    cp = kInvalidCodePoint;
    return 1;
  }
  for (std::uint32_t i = 1; i < len; ++i) {
    if ((s[i] & 0xC0) != 0x80) {
      cp = kInvalidCodePoint;
      return 1;
    }
    value = (value << 6) | (s[i] & 0x3F);
  }
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    cp = kInvalidCodePoint;
    return 1;
  }
  cp = value;
  return len;
}

}  // namespace text
