#pragma once
#include <string>
#include <string_view>

#include "engine/data/Color.hpp"

namespace orvane::gralmok {

// The rich-text tags the game's texts are composed of.
class RichText {
 public:
  // "<size=N>text</size>"; the text unchanged for a size below 1.
  static std::string SizeTag(std::string_view text, int size);
  // "<color=#RRGGBB>text</color>", alpha dropped.
  static std::string ColorTag(std::string_view text, const engine::Color& colour);
  // The colour tag around the size tag, all in "<b>" when bold.
  static std::string Format(std::string_view text, int size, const engine::Color& colour, bool bold);
  // Format written onto the end of `out`, without temporaries: a caller that
  // reuses `out` composes a line without allocating.
  static void AppendFormat(std::string& out, std::string_view text, int size, const engine::Color& colour,
                           bool bold);
  // Groups of three digits split by one blank: 1234567 is "1 234 567".
  static std::string GroupedInteger(int n);
};

}  // namespace orvane::gralmok
