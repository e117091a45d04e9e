#pragma once
#include <string>

namespace orvane::network {

// A duration as days, hours, minutes and seconds cut (never rounded) to
// tenths: 90061.25 s reads "1d 1h 1m 1.2s".
class DurationText {
 public:
  static std::string Format(double seconds);
};

}  // namespace orvane::network
