#pragma once
#include <string>

namespace orvane::common {

class StringUtils {
 public:
  // Zeros put in front of the decimal text until it is `length` long; for a
  // negative value they go before the minus sign (-5 to 3 gives "0-5").
  static std::string PadWithZeros(int value, int length);
};

}  // namespace orvane::common
