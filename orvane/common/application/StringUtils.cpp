/*
 * Pads numbers on the left without ever cutting them: 1234 at length 3 stays "1234".
 */
#include "orvane/common/application/StringUtils.hpp"

namespace orvane::common {

std::string StringUtils::PadWithZeros(int value, int length) {
  std::string text = std::to_string(value);
  // Compared as signed, so a negative length adds nothing.
  if (length > static_cast<int>(text.size()))
    text.insert(0, static_cast<std::size_t>(length) - text.size(), '0');
  return text;
}

}  // namespace orvane::common
