#define PCRE2_CODE_UNIT_WIDTH 8
#include "text/Regex.hpp"

#include <pcre2.h>

#include <algorithm>
#include <cctype>

#include "log/Log.hpp"

namespace text {
namespace {

constexpr std::string_view kWordSet = "\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}";

// PCRE2's Unicode \w is letters, all numbers and the underscore; ours is
// letters, non-spacing marks, decimal digits and connector punctuation. So
// \w and \W are rewritten to explicit property sets before compiling, with a
// map from each output byte back to the pattern as written for error offsets.
std::string RewriteWordClasses(std::string_view p, bool extended, std::vector<std::size_t>& origin) {
  std::string out;
  out.reserve(p.size() + 16);
  origin.clear();
  const auto put = [&](std::string_view s, std::size_t from) {
    out.append(s);
    origin.insert(origin.end(), s.size(), from);
  };
  bool inClass = false;
  bool quoted = false;  // inside \Q...\E
  // Extended mode as set by the options and by inline (?x) flags, which last
  // to the end of the group they are in.
  std::vector<bool> groupExtended;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (quoted) {
      if (c == '\\' && i + 1 < p.size() && p[i + 1] == 'E') {
        put(p.substr(i, 2), i);
        ++i;
        quoted = false;
      } else {
        put(p.substr(i, 1), i);
      }
      continue;
    }
    if (c == '\\' && i + 1 < p.size()) {
      const char e = p[i + 1];
      if (e == 'w') {
        if (inClass)
          put(kWordSet, i);
        else {
          put("[", i);
          put(kWordSet, i);
          put("]", i);
        }
      } else if (e == 'W' && !inClass) {
        put("[^", i);
        put(kWordSet, i);
        put("]", i);
      } else {
        if (e == 'Q') quoted = true;
        put(p.substr(i, 2), i);
      }
      ++i;
      continue;
    }
    if (inClass) {
      if (c == '[' && i + 1 < p.size() && p[i + 1] == ':') {  // [:alpha:]
        const std::size_t close = p.find(":]", i + 2);
        if (close != std::string_view::npos) {
          put(p.substr(i, close + 2 - i), i);
          i = close + 1;
          continue;
        }
      }
      if (c == ']') inClass = false;
      put(p.substr(i, 1), i);
      continue;
    }
    if (c == '[') {
      inClass = true;
      std::size_t j = i + 1;
      if (j < p.size() && p[j] == '^') ++j;
      if (j < p.size() && p[j] == ']') ++j;  // a leading ] is a member
      put(p.substr(i, j - i), i);
      i = j - 1;
      continue;
    }
    // Comments are copied as they stand: nothing in them is pattern.
    std::size_t commentEnd = std::string_view::npos;
    if (p.substr(i, 3) == "(?#") {
      const std::size_t close = p.find(')', i + 3);
      commentEnd = close == std::string_view::npos ? p.size() : close + 1;
    } else if (extended && c == '#') {  // to the end of the line
      const std::size_t end = p.find('\n', i);
      commentEnd = end == std::string_view::npos ? p.size() : end;
    }
    if (commentEnd != std::string_view::npos) {
      put(p.substr(i, commentEnd - i), i);
      i = commentEnd - 1;
      continue;
    }
    if (c == '(') {
      groupExtended.push_back(extended);
      // Inline flags: (?x) for the rest of this group, (?x:...) for its own.
      if (i + 1 < p.size() && p[i + 1] == '?') {
        std::size_t j = i + 2;
        bool on = true;
        bool flags = extended;
        if (j < p.size() && p[j] == '^') {
          flags = false;
          ++j;
        }
        for (; j < p.size() && (std::isalpha(static_cast<unsigned char>(p[j])) || p[j] == '-'); ++j) {
          if (p[j] == '-') on = false;
          if (p[j] == 'x') flags = on;
        }
        if (j < p.size() && p[j] == ')') {
          groupExtended.pop_back();
          extended = flags;
        } else if (j < p.size() && p[j] == ':') {
          extended = flags;
        }
      }
    } else if (c == ')' && !groupExtended.empty()) {
      extended = groupExtended.back();
      groupExtended.pop_back();
    }
    put(p.substr(i, 1), i);
  }
  origin.push_back(p.size());
  return out;
}

// Whether nothing in the pattern can look past the end of its match: no
// lookahead, no end or word-boundary assertion, no verbs. Judged on the
// text, so a $ inside a class also counts: that only costs speed.
bool EndInsensitive(std::string_view p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '$') return false;
    if (c == '(' && i + 1 < p.size() &&
        (p[i + 1] == '*' ||
         (p[i + 1] == '?' && i + 2 < p.size() && (p[i + 2] == '=' || p[i + 2] == '!' || p[i + 2] == '*'))))
      return false;
    if (c == '\\' && i + 1 < p.size()) {
      const char e = p[++i];
      if (e == 'b' || e == 'B' || e == 'z' || e == 'Z' || e == 'G' || e == 'K' || e == 'Q' || e == 'E')
        return false;
    }
  }
  return true;
}

// Well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool ValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      n = 1;
      cp = b & 0x1Fu;
    } else if ((b & 0xF0) == 0xE0) {
      n = 2;
      cp = b & 0x0Fu;
    } else if ((b & 0xF8) == 0xF0) {
      n = 3;
      cp = b & 0x07u;
    } else {
      return false;
    }
    if (i + n >= s.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3Fu);
    }
    static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t NextBoundary(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && IsContinuation(s[i])) ++i;
  return i;
}

std::size_t PreviousBoundary(std::string_view s, std::size_t i) {
  if (i == 0) return 0;
  --i;
  while (i > 0 && IsContinuation(s[i])) --i;
  return i;
}

}  // namespace

struct Regex::Code {
  std::string pattern;
  RegexOptions options = RegexOptions::None;
  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;
  std::size_t groupCount = 0;
  // No part of the pattern looks at text after its match (see MatchesBackward).
  bool endInsensitive = false;
  // Sorted by name, then group number.
  std::shared_ptr<const std::vector<std::pair<std::string, std::size_t>>> names;

  ~Code() {
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }
};

// Match data for one search, freed on every path.
struct MatchData {
  explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) {}
  ~MatchData() { pcre2_match_data_free(data); }
  MatchData(const MatchData&) = delete;
  MatchData& operator=(const MatchData&) = delete;
  pcre2_match_data* data;
};

std::string RegexError::ToString() const { return message + " at offset " + std::to_string(offset); }

RegexCompileResult Regex::Compile(std::string_view pattern, RegexOptions options, RegexLimits limits) {
  RegexCompileResult result;
  const bool ascii = HasOption(options, RegexOptions::ECMAScript);
  const bool extended = HasOption(options, RegexOptions::IgnorePatternWhitespace);
  std::vector<std::size_t> origin;
  const std::string source = ascii ? std::string(pattern) : RewriteWordClasses(pattern, extended, origin);

  std::uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_DUPNAMES;
  if (!ascii) flags |= PCRE2_UCP;
  if (HasOption(options, RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
  if (HasOption(options, RegexOptions::Multiline)) flags |= PCRE2_MULTILINE;
  if (HasOption(options, RegexOptions::ExplicitCapture)) flags |= PCRE2_NO_AUTO_CAPTURE;
  if (HasOption(options, RegexOptions::Singleline)) flags |= PCRE2_DOTALL;
  if (extended) flags |= PCRE2_EXTENDED;

  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.data()), source.size(), flags,
                                   &errorCode, &errorOffset, nullptr);
  if (!code) {
    PCRE2_UCHAR buffer[256];
    const int n = pcre2_get_error_message(errorCode, buffer, sizeof buffer);
    RegexError error;
    error.message = n > 0 ? std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n))
                          : "pattern does not compile";
    error.offset =
        origin.empty() ? errorOffset : origin[std::min<std::size_t>(errorOffset, origin.size() - 1)];
    result.error = std::move(error);
    return result;
  }

  auto compiled = std::make_shared<Code>();
  compiled->pattern = std::string(pattern);
  compiled->options = options;
  compiled->code = code;
  compiled->endInsensitive = EndInsensitive(pattern);
  compiled->context = pcre2_match_context_create(nullptr);
  pcre2_set_match_limit(compiled->context, limits.steps);
  pcre2_set_depth_limit(compiled->context, limits.depth);

  std::uint32_t captures = 0, nameCount = 0, entrySize = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captures);
  pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &nameCount);
  pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
  pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
  compiled->groupCount = captures;
  auto names = std::make_shared<std::vector<std::pair<std::string, std::size_t>>>();
  for (std::uint32_t i = 0; i < nameCount; ++i) {
    const PCRE2_SPTR entry = table + static_cast<std::size_t>(i) * entrySize;
    const std::size_t number = (static_cast<std::size_t>(entry[0]) << 8) | entry[1];
    names->emplace_back(reinterpret_cast<const char*>(entry + 2), number);
  }
  std::sort(names->begin(), names->end());
  compiled->names = std::move(names);
  result.regex.code_ = std::move(compiled);
  return result;
}

const std::string& Regex::Pattern() const {
  static const std::string kEmpty;
  return code_ ? code_->pattern : kEmpty;
}

RegexOptions Regex::Options() const { return code_ ? code_->options : RegexOptions::None; }

std::size_t Regex::GroupCount() const { return code_ ? code_->groupCount : 0; }

std::vector<std::string> Regex::GroupNames() const {
  std::vector<std::string> out;
  if (!code_) return out;
  for (const auto& [name, number] : *code_->names)
    if (out.empty() || out.back() != name) out.push_back(name);
  return out;
}

RegexMatch Regex::Attempt(std::string_view subject, std::size_t start, std::size_t end, bool anchored) const {
  RegexMatch m;
  m.subject_ = subject;
  if (!code_) {
    m.status_ = RegexStatus::Invalid;
    return m;
  }
  MatchData md(code_->code);
  if (!md.data) {
    m.status_ = RegexStatus::Invalid;
    return m;
  }
  const int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), end, start,
                             anchored ? PCRE2_ANCHORED : 0, md.data, code_->context);
  if (rc == PCRE2_ERROR_NOMATCH || rc == PCRE2_ERROR_PARTIAL) {
    m.status_ = RegexStatus::NoMatch;
    return m;
  }
  if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT) {
    logging::Warn("text", "regular expression /{}/ stopped at its step limit on a subject of {} bytes",
                  code_->pattern, subject.size());
    m.status_ = RegexStatus::LimitExceeded;
    return m;
  }
  if (rc < 0) {
    m.status_ = RegexStatus::Invalid;
    return m;
  }
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.data);
  const std::uint32_t pairs = pcre2_get_ovector_count(md.data);
  m.groups_.resize(code_->groupCount + 1, {RegexMatch::kUnset, 0});
  for (std::uint32_t g = 0; g < pairs && g < m.groups_.size(); ++g) {
    if (ov[2 * g] == PCRE2_UNSET) continue;
    m.groups_[g] = {ov[2 * g], ov[2 * g + 1] - ov[2 * g]};
  }
  m.names_ = code_->names;
  m.status_ = RegexStatus::Matched;
  return m;
}

RegexMatch Regex::LastMatchBefore(std::string_view subject, std::size_t end) const {
  // Nothing to find when a forward search of the range finds nothing.
  RegexMatch any = Attempt(subject, 0, end, false);
  if (!any.Success()) return any;
  RegexMatch best = std::move(any);
  std::size_t bestEnd = best.Index() + best.Length();
  if (bestEnd == end && best.Index() == 0) return best;
  // No match starts before the one the forward search found first.
  const std::size_t lowest = best.Index();
  for (std::size_t s = end; s > lowest; s = PreviousBoundary(subject, s)) {
    RegexMatch m = Attempt(subject, s, end, true);
    if (m.Status() == RegexStatus::LimitExceeded) return m;
    if (m.Success()) {
      const std::size_t mEnd = m.Index() + m.Length();
      if (mEnd > bestEnd || (mEnd == bestEnd && m.Index() <= best.Index())) {
        best = std::move(m);
        bestEnd = mEnd;
      }
    }
  }
  return best;
}

// Right-to-left matches of a pattern whose matches never depend on the text
// after them (no lookahead, no end or word-boundary assertion): a match found
// on the whole subject is also the match from its start on any shorter
// range that contains it. So one forward pass finds every start that has a
// match, and only a match running past the end of the current range is tried
// again, on that range. Linear in the subject, where trying every start for
// every match is quadratic.
std::vector<RegexMatch> Regex::MatchesBackward(std::string_view subject) const {
  std::vector<RegexMatch> out;
  std::vector<RegexMatch> found;
  for (std::size_t from = 0; from <= subject.size();) {
    RegexMatch m = Attempt(subject, from, subject.size(), false);
    if (m.Status() == RegexStatus::LimitExceeded) return out;
    if (!m.Success()) break;
    const std::size_t at = m.Index();
    found.push_back(std::move(m));
    if (at >= subject.size()) break;
    from = NextBoundary(subject, at);
  }
  // Best first: the match ending last, and of those the longest.
  const auto worse = [&](std::size_t a, std::size_t b) {
    const std::size_t endA = found[a].Index() + found[a].Length();
    const std::size_t endB = found[b].Index() + found[b].Length();
    return endA != endB ? endA < endB : found[a].Index() > found[b].Index();
  };
  std::vector<std::size_t> heap(found.size());
  for (std::size_t i = 0; i < heap.size(); ++i) heap[i] = i;
  std::make_heap(heap.begin(), heap.end(), worse);
  std::size_t end = subject.size();
  while (!heap.empty()) {
    std::pop_heap(heap.begin(), heap.end(), worse);
    const std::size_t i = heap.back();
    heap.pop_back();
    const std::size_t start = found[i].Index();
    if (start > end) continue;  // left of the range already taken
    if (start + found[i].Length() > end) {
      // Runs past the range: what its start gives within the range.
      RegexMatch shorter = Attempt(subject, start, end, true);
      if (shorter.Status() == RegexStatus::LimitExceeded) return out;
      if (!shorter.Success()) continue;
      found[i] = std::move(shorter);
      heap.push_back(i);
      std::push_heap(heap.begin(), heap.end(), worse);
      continue;
    }
    const bool empty = found[i].Length() == 0;
    out.push_back(found[i]);
    if (start == 0) break;
    end = empty ? PreviousBoundary(subject, start) : start;
    // Its start stays in the new range, where it may still match empty.
    if (!empty) {
      heap.push_back(i);
      std::push_heap(heap.begin(), heap.end(), worse);
    }
  }
  return out;
}

bool Regex::IsMatch(std::string_view subject) const {
  return Attempt(subject, 0, subject.size(), false).Success();
}

RegexMatch Regex::Match(std::string_view subject, std::size_t start) const {
  if (HasOption(Options(), RegexOptions::RightToLeft)) return LastMatchBefore(subject, subject.size());
  if (start > subject.size()) {
    RegexMatch none;
    none.subject_ = subject;
    return none;
  }
  return Attempt(subject, start, subject.size(), false);
}

std::vector<RegexMatch> Regex::Matches(std::string_view subject) const {
  std::vector<RegexMatch> out;
  if (!code_) return out;
  if (HasOption(code_->options, RegexOptions::RightToLeft)) {
    // Invalid UTF-8 is skipped by the matcher, and a shorter range can cut a
    // bad sequence differently: such subjects take the path that tries every start.
    if (code_->endInsensitive && ValidUtf8(subject)) return MatchesBackward(subject);
    std::size_t end = subject.size();
    for (;;) {
      RegexMatch m = LastMatchBefore(subject, end);
      if (!m.Success()) break;
      const std::size_t index = m.Index();
      const bool empty = m.Length() == 0;
      out.push_back(std::move(m));
      if (index == 0) break;
      end = empty ? PreviousBoundary(subject, index) : index;
    }
    return out;
  }
  std::size_t start = 0;
  while (start <= subject.size()) {
    RegexMatch m = Attempt(subject, start, subject.size(), false);
    if (!m.Success()) break;
    const std::size_t end = m.Index() + m.Length();
    const bool empty = m.Length() == 0;
    out.push_back(std::move(m));
    if (empty) {
      if (end >= subject.size()) break;
      start = NextBoundary(subject, end);
    } else {
      start = end;
    }
  }
  return out;
}

std::pair<std::size_t, std::size_t> RegexMatch::Group(std::size_t number) const {
  if (number >= groups_.size()) return {kUnset, 0};
  return groups_[number];
}

std::size_t RegexMatch::NamedGroup(std::string_view name) const {
  if (!names_) return kUnset;
  auto it = std::lower_bound(names_->begin(), names_->end(), name,
                             [](const auto& entry, std::string_view n) { return entry.first < n; });
  std::size_t firstNamed = kUnset;
  for (; it != names_->end() && it->first == name; ++it) {
    if (firstNamed == kUnset) firstNamed = it->second;
    if (GroupMatched(it->second)) return it->second;
  }
  return firstNamed;
}

bool RegexMatch::GroupMatched(std::size_t number) const { return Success() && Group(number).first != kUnset; }

bool RegexMatch::GroupMatched(std::string_view name) const {
  const std::size_t n = NamedGroup(name);
  return n != kUnset && GroupMatched(n);
}

std::string_view RegexMatch::GroupValue(std::size_t number) const {
  if (!GroupMatched(number)) return {};
  const auto [start, length] = Group(number);
  return subject_.substr(start, length);
}

std::string_view RegexMatch::GroupValue(std::string_view name) const {
  const std::size_t n = NamedGroup(name);
  return n == kUnset ? std::string_view() : GroupValue(n);
}

}  // namespace text
