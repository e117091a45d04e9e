#pragma once
#include <string>
#include <string_view>

#include "engine/data/Color.hpp"

namespace orvane::common {

class ColorUtils {
 public:
  // "7F7F7F": red, green, blue clamped to 0..1, times 255, truncated.
  static std::string ToHex(const engine::Color& colour);
  // From the first six hex digits, alpha 1. Text that is not six hex digits
  // is logged and gives `fallback` back.
  static engine::Color FromHex(const engine::Color& fallback, std::string_view hex);
};

}  // namespace orvane::common
