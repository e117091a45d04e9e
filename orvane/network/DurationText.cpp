/*
 * Takes whole days, hours and minutes off in turn, each step leaving its remainder for the next
 * smaller unit.
 */
#include "orvane/network/DurationText.hpp"

#include <fmt/format.h>

#include <cmath>

namespace orvane::network {

std::string DurationText::Format(double t) {
  const double days = std::floor(t / 86400.0);
  double rest = t - days * 86400.0;
  const double hours = std::floor(rest / 3600.0);
  rest -= hours * 3600.0;
  const double minutes = std::floor(rest / 60.0);
  rest -= minutes * 60.0;
  // Without this floor the format would round, and 59.96 would print as 60.0.
  const double seconds = std::floor(rest * 10.0) / 10.0;
  return fmt::format("{:.0f}d {:.0f}h {:.0f}m {:.1f}s", days, hours, minutes, seconds);
}

}  // namespace orvane::network
