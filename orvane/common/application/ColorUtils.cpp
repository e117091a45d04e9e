/*
 * Converts colours to six-digit hex text and back. Alpha is dropped on the way out and set to 1 on
 * the way in.
 */
#include "orvane/common/application/ColorUtils.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "log/Log.hpp"

namespace orvane::common {
namespace {

// Gives -1 for a character that is no hex digit, which FromHex tests for.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Truncates instead of rounding: 0.5 gives 127.5, hence 127 or 7F.
int Channel(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f); }

}  // namespace

std::string ColorUtils::ToHex(const engine::Color& c) {
  return fmt::format("{:02X}{:02X}{:02X}", Channel(c.r), Channel(c.g), Channel(c.b));
}

engine::Color ColorUtils::FromHex(const engine::Color& fallback, std::string_view hex) {
  int bytes[3] = {};
  for (int i = 0; i < 3; ++i) {
    // The size test comes before the indexing, so short text reaches the fallback without being
    // read past its end.
    const int hi = hex.size() >= 6 ? HexDigit(hex[2 * i]) : -1;
    const int lo = hex.size() >= 6 ? HexDigit(hex[2 * i + 1]) : -1;
    if (hi < 0 || lo < 0) {
      logging::Error("ui", "Colour text '{}' is not six hex digits", hex);
      return fallback;
    }
    bytes[i] = hi * 16 + lo;
  }
  return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, 1.0f};
}

}  // namespace orvane::common
