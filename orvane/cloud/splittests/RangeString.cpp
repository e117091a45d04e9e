/*
 * Tests a text against an exact list or a regular expression, which is compiled lazily and cached
 * with the pattern and options it came from.
 */
#include "orvane/cloud/splittests/RangeString.hpp"

#include "log/Log.hpp"
#include "text/CaseFolding.hpp"

namespace orvane::cloud {

ENGINE_TYPE(RangeString);

// The pointer refers to the cached expression, so it holds only until the next recompilation.
const text::Regex* RangeString::Compiled() const {
  if (!compiled_ || compiledPattern_ != regexPattern || compiledConfig_ != regexConfig) {
    // Recorded before compiling, so a pattern that fails is neither retried nor logged again until
    // it or its options change.
    compiledPattern_ = regexPattern;
    compiledConfig_ = regexConfig;
    if (regexPattern.empty()) {
      logging::Warn("cloud", "A text range by regular expression has no pattern; it contains nothing");
      compiled_ = text::Regex();
    } else {
      text::RegexCompileResult result =
          text::Regex::Compile(regexPattern, text::RegexOptionsFromBits(regexConfig));
      if (!result)
        logging::Warn("cloud", "The text range's pattern \"{}\" does not compile ({}); it contains nothing",
                      regexPattern, result.error->ToString());
      compiled_ = std::move(result.regex);
    }
  }
  return compiled_->Valid() ? &*compiled_ : nullptr;
}

bool RangeString::Contains(std::string_view value) const {
  if (isRegex) {
    const text::Regex* regex = Compiled();
    return regex != nullptr && regex->IsMatch(value);
  }
  // An empty list accepts nothing.
  for (const std::string& accepted : exactStrings)
    if (isCaseSensitiveIfExact ? accepted == value : text::CaseInsensitiveEquals(accepted, value))
      return true;
  return false;
}

}  // namespace orvane::cloud
