#pragma once
#include <string>

namespace orvane::gralmok {

// The number of a stat view: rounded to its decimals (halves to even) and
// written in the device's culture (engine::DeviceCulture: its decimal and
// group separators), as a percentage when asked, with no blank before the
// percent sign. Outside a world the invariant culture writes it.
class StatNumberFormat {
 public:
  static std::string Format(float value, bool percent, int precision);
};

}  // namespace orvane::gralmok
