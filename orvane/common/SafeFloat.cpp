/*
 * Formats the plain number from Value(); 0.5 becomes "0.5".
 */
#include "orvane/common/SafeFloat.hpp"

#include <fmt/format.h>

namespace orvane::common {

std::string SafeFloat::ToString() const { return fmt::format("{}", Value()); }

}  // namespace orvane::common
