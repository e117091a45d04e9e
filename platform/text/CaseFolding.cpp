/*
 * Folds letter case with ICU in two ways: FoldCase maps one code point to one, while
 * CaseInsensitiveEquals uses the full folding, which may lengthen the text. For the latter, two
 * FoldedReader objects decode and fold their sides lazily and are compared one code point at a
 * time.
 */
#include "text/CaseFolding.hpp"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include "text/Utf8Decode.hpp"

namespace text {
namespace {

// Malformed bytes are kept apart from every code point, and from each other.
constexpr std::uint32_t kMalformedBase = 0x110000u;

// One side of a comparison: its characters folded in full, handed out one
// code point at a time. A character folds to at most three code points.
class FoldedReader {
 public:
  explicit FoldedReader(std::string_view s)
      : s_(reinterpret_cast<const unsigned char*>(s.data())), size_(s.size()) {}

  bool Next(std::uint32_t& out) {
    // Hands out what is left of the last folding before reading on. "ß" fills the buffer with two
    // "s": the first is returned at once, the second by the next call.
    if (at_ < count_) {
      out = folded_[at_++];
      return true;
    }
    if (pos_ >= size_) return false;
    const unsigned char lead = s_[pos_];
    if (lead < 0x80) {
      ++pos_;
      out = (lead >= 'A' && lead <= 'Z') ? lead + 32u : lead;
      return true;
    }
    std::uint32_t cp = 0;
    const std::uint32_t length = DecodeUtf8(s_ + pos_, size_ - pos_, cp);
    pos_ += length;
    if (cp == kInvalidCodePoint) {
      out = kMalformedBase + lead;
      return true;
    }
    FoldFull(cp);
    // FoldFull leaves at least one code point in the buffer, so this read is valid.
    out = folded_[at_++];
    return true;
  }

 private:
  void FoldFull(std::uint32_t cp) {
    UChar src[2];
    int32_t srcLength = 0;
    // The macro checks nothing: it needs a valid code point, which takes one or two UTF-16 units.
    U16_APPEND_UNSAFE(src, srcLength, static_cast<UChar32>(cp));
    UChar dest[8];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = u_strFoldCase(dest, 8, src, srcLength, U_FOLD_CASE_DEFAULT, &status);
    count_ = 0;
    at_ = 0;
    // If the folding fails, the character stands for itself, so it still equals its own copy.
    if (U_FAILURE(status) || n <= 0 || n > 8) {
      folded_[count_++] = cp;
      return;
    }
    for (int32_t i = 0; i < n && count_ < kMaxFolded;) {
      UChar32 c = 0;
      U16_NEXT(dest, i, n, c);
      folded_[count_++] = static_cast<std::uint32_t>(c);
    }
  }

  static constexpr int kMaxFolded = 4;
  const unsigned char* s_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::uint32_t folded_[kMaxFolded] = {};
  int count_ = 0;
  int at_ = 0;
};

}  // namespace

std::uint32_t FoldCase(std::uint32_t codePoint) {
  if (codePoint < 0x80) return (codePoint >= 'A' && codePoint <= 'Z') ? codePoint + 32u : codePoint;
  // Values beyond the last code point are returned as they are and do not reach ICU.
  if (codePoint > 0x10FFFF) return codePoint;
  return static_cast<std::uint32_t>(u_foldCase(static_cast<UChar32>(codePoint), U_FOLD_CASE_DEFAULT));
}

bool CaseInsensitiveEquals(std::string_view a, std::string_view b) {
  FoldedReader ra(a);
  FoldedReader rb(b);
  for (;;) {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    const bool hasA = ra.Next(x);
    const bool hasB = rb.Next(y);
    // Both sides have advanced before this test, so ending together means equal, while "ab"
    // against "abc" ends on one side only and gives false.
    if (!hasA || !hasB) return hasA == hasB;
    if (x != y) return false;
  }
}

}  // namespace text
