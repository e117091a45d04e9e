#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

namespace orvane::common {

// Colours are (r, g, b, a) in 0..1.
class ColorUtils {
 public:
  // "7F7F7F": red, green, blue clamped to 0..1, times 255, truncated.
  static std::string ToHex(const glm::vec4& colour);
  // From the first six hex digits, alpha 1. Text that is not six hex digits
  // is logged and gives `fallback` back.
  static glm::vec4 FromHex(const glm::vec4& fallback, std::string_view hex);
};

}  // namespace orvane::common
