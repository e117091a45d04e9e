#pragma once
#include <string>
#include <string_view>

namespace text {
class BadWordFilter;
}

namespace orvane::gralmok {

// What makes a nickname acceptable, apart from the component that edits it.
struct NicknameRules {
  static constexpr std::size_t kMinCharacters = 3;

  // "Player" and eight digits, drawn uniformly from 10000000 to 99999998 by
  // the world's random generator.
  static std::string RandomName();
  // True when the name must not be used: the filter masks any part of it
  // (or it already holds a '*'), it has fewer than three characters, or it
  // is blanks only. `scratch` keeps the filtered text's storage between calls.
  static bool IsRejected(std::string_view name, const text::BadWordFilter& filter, std::string& scratch);
  // The same against the world's bad-word service.
  static bool IsRejected(std::string_view name);
  // Only ASCII letters, digits and the space, in their order.
  static std::string KeepTypable(std::string_view typed);
};

}  // namespace orvane::gralmok
