// Regular expressions as the game's data gives them: the first byte holds the
// option bits, then the pattern up to a NUL byte, then the subject. Every
// search must end, within its step limit.
#include <cstdint>
#include <string_view>

#include "text/Regex.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const auto options = text::RegexOptionsFromBits(data[0] | (data[0] & 0x80u ? 0x100u : 0u));
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t split = rest.find('\0');
  const std::string_view pattern = rest.substr(0, split);
  const std::string_view subject =
      split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);
  if (pattern.size() > 256 || subject.size() > 4096) return 0;
  text::RegexLimits limits;
  limits.steps = 100'000;
  const auto compiled = text::Regex::Compile(pattern, options, limits);
  if (!compiled.Ok()) return 0;
  const text::Regex& r = compiled.regex;
  r.IsMatch(subject);
  const auto m = r.Match(subject, subject.size() / 2);
  for (std::size_t g = 0; g < m.GroupCount(); ++g) m.GroupValue(g);
  for (const auto& name : r.GroupNames()) m.GroupValue(std::string_view(name));
  r.Matches(subject);
  return 0;
}
