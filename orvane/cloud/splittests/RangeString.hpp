#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Fields.hpp"
#include "text/Regex.hpp"

namespace orvane::cloud {

// The texts a condition accepts: an exact list (ignoring case unless told
// otherwise) or a regular expression matched anywhere in the text.
struct RangeString {
  bool isRegex = false;
  bool isCaseSensitiveIfExact = false;
  std::vector<std::string> exactStrings;
  std::string regexPattern;  // empty: none
  // The stored option bits of text::RegexOptions (ignore case 1, multi-line
  // 2, explicit capture 4, compiled 8, single line 16, pattern white space
  // 32, right to left 64, ECMAScript 256, culture invariant 512).
  std::uint32_t regexConfig = 0;

  // A missing or invalid pattern contains nothing and warns once under
  // "cloud". The pattern is compiled on first use and again only when the
  // pattern or its options change.
  bool Contains(std::string_view value) const;

  ENGINE_FIELDS(RangeString, isRegex, isCaseSensitiveIfExact, exactStrings, regexPattern, regexConfig)

 private:
  const text::Regex* Compiled() const;

  mutable std::optional<text::Regex> compiled_;  // absent: not compiled yet
  mutable std::string compiledPattern_;
  mutable std::uint32_t compiledConfig_ = 0;
};

}  // namespace orvane::cloud
