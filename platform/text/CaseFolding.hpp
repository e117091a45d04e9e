#pragma once
// Comparing text ignoring letter case, the same on every machine: Unicode's
// default case folding (the data of the ICU library), never the locale of the
// machine or of the player. So:
//   - accented Latin, Greek, Cyrillic and the other cased scripts match in
//     either case ("ÉCOLE" = "école", "ΣΟΦΙΑ" = "σοφια", "МИР" = "мир");
//   - German sharp s matches "ss" ("STRASSE" = "straße"), as folding maps ß
//     and ẞ to "ss";
//   - Turkish dotted and dotless i follow the default, not the Turkish rule:
//     "I" = "i", while "İ" (folds to i and a combining dot) and "ı" (folds to
//     itself) equal neither.
// Text is not normalised first: a precomposed "é" differs from "e" followed
// by a combining accent.
#include <cstdint>
#include <string_view>

namespace text {

// The one-to-one case folding of one code point: its small form as the
// folding tables give it, or the code point itself. Characters whose folding
// is longer than one (ß) fold to themselves here; matchers that step one
// character at a time (the bad-word filter) use this.
std::uint32_t FoldCase(std::uint32_t codePoint);

// Whether two UTF-8 texts are equal ignoring case, with the full folding
// above. A malformed byte equals only the same byte. Allocates nothing.
bool CaseInsensitiveEquals(std::string_view a, std::string_view b);

}  // namespace text
