#pragma once
// Regular expressions over PCRE2 with the option flags stored in the game's
// data (the numeric values are part of that data and must not change).
// Patterns are Perl style with named groups (?<name>...); a name may be used
// by several groups, as the localisation table's field pattern does. \w, \W
// and \d are Unicode aware: a word character is a letter, a non-spacing mark,
// a decimal digit or connector punctuation of any script.
//
// A pattern that does not compile gives a RegexError, never an exception.
// Every match runs under a step limit, so a pattern with catastrophic
// backtracking fails (LimitExceeded) instead of hanging the game.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace text {

enum class RegexOptions : std::uint32_t {
  None = 0,
  IgnoreCase = 1,
  Multiline = 2,        // ^ and $ at every line
  ExplicitCapture = 4,  // only named groups capture
  Compiled = 8,         // accepted; patterns are always compiled once
  Singleline = 16,      // . matches a line feed too
  IgnorePatternWhitespace = 32,
  RightToLeft = 64,        // search from the end: Match finds the last match
  ECMAScript = 256,        // \w and \d match ASCII only
  CultureInvariant = 512,  // accepted; case folding never depends on a locale
};
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
  return static_cast<RegexOptions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasOption(RegexOptions set, RegexOptions flag) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}
// Options from their stored numeric form; unknown bits are ignored.
constexpr RegexOptions RegexOptionsFromBits(std::uint32_t bits) {
  return static_cast<RegexOptions>(bits & 0x37Fu);
}

struct RegexError {
  std::string message;
  std::size_t offset = 0;  // in the pattern as written
  std::string ToString() const;
};

struct RegexLimits {
  // Backtracking steps one match attempt may take (PCRE2's match limit).
  std::uint32_t steps = 1'000'000;
  // Nested backtracking depth.
  std::uint32_t depth = 10'000;
};

enum class RegexStatus : std::uint8_t { Matched, NoMatch, LimitExceeded, Invalid };

class Regex;

// One match; its text views point into the subject, which the caller keeps
// alive.
class RegexMatch {
 public:
  RegexStatus Status() const { return status_; }
  bool Success() const { return status_ == RegexStatus::Matched; }
  explicit operator bool() const { return Success(); }

  std::size_t Index() const { return Group(0).first; }
  std::size_t Length() const { return Group(0).second; }
  std::string_view Value() const { return GroupValue(0); }

  // Groups by number (0 is the whole match) and by name. For a name shared by
  // several groups, the first of them that took part in the match.
  std::size_t GroupCount() const { return groups_.size(); }
  bool GroupMatched(std::size_t number) const;
  bool GroupMatched(std::string_view name) const;
  std::string_view GroupValue(std::size_t number) const;
  std::string_view GroupValue(std::string_view name) const;

 private:
  friend class Regex;
  static constexpr std::size_t kUnset = static_cast<std::size_t>(-1);
  std::pair<std::size_t, std::size_t> Group(std::size_t number) const;  // start, length
  std::size_t NamedGroup(std::string_view name) const;

  RegexStatus status_ = RegexStatus::NoMatch;
  std::string_view subject_;
  std::vector<std::pair<std::size_t, std::size_t>> groups_;  // start (kUnset if not taking part), length
  std::shared_ptr<const std::vector<std::pair<std::string, std::size_t>>> names_;
};

struct RegexCompileResult;

// A compiled pattern. Copies share the compiled code, which is immutable, so
// a Regex may be used from several threads at once.
class Regex {
 public:
  Regex() = default;  // matches nothing
  static RegexCompileResult Compile(std::string_view pattern, RegexOptions options = RegexOptions::None,
                                    RegexLimits limits = {});

  bool Valid() const { return code_ != nullptr; }
  const std::string& Pattern() const;
  RegexOptions Options() const;

  // Whether the pattern matches anywhere in the subject (the pattern is not
  // anchored unless it anchors itself). False when the step limit is hit.
  bool IsMatch(std::string_view subject) const;
  // The first match at or after `start`. With RightToLeft the whole subject
  // is searched from its end (`start` is not used) and the last match comes
  // back: the one ending nearest the end, and of those the longest.
  RegexMatch Match(std::string_view subject, std::size_t start = 0) const;
  // Every non-overlapping match, in search order (from the end with
  // RightToLeft). Stops at the first attempt that hits the step limit.
  std::vector<RegexMatch> Matches(std::string_view subject) const;

  // Capturing groups, without group 0.
  std::size_t GroupCount() const;
  std::vector<std::string> GroupNames() const;

 private:
  struct Code;
  RegexMatch Attempt(std::string_view subject, std::size_t start, std::size_t end, bool anchored) const;
  RegexMatch LastMatchBefore(std::string_view subject, std::size_t end) const;
  std::vector<RegexMatch> MatchesBackward(std::string_view subject) const;
  std::shared_ptr<const Code> code_;
};

struct RegexCompileResult {
  Regex regex;
  std::optional<RegexError> error;
  bool Ok() const { return !error.has_value(); }
  explicit operator bool() const { return Ok(); }
};

}  // namespace text
