#pragma once
#include <string>

namespace orvane::gralmok {

// The number of a stat view: rounded to its decimals (halves to even) and
// written with group separators, as a percentage when asked. The text is
// the same on every device (full stop for decimals, comma between groups),
// so screens and tests never depend on the device's language settings.
class StatNumberFormat {
 public:
  static std::string Format(float value, bool percent, int precision);
};

}  // namespace orvane::gralmok
