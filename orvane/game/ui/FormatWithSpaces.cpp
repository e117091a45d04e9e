#include "orvane/game/ui/FormatWithSpaces.hpp"

namespace orvane::gralmok {

std::string FormatWithSpaces(std::int64_t value) {
  // Through the unsigned type, so the smallest value has a magnitude too.
  const bool negative = value < 0;
  std::uint64_t magnitude =
      negative ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (negative) out.push_back('-');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(' ');
    out.push_back(digits[i]);
  }
  return out;
}

}  // namespace orvane::gralmok
