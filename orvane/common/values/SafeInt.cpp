/*
 * Prints the unmasked number inside a label, not the shifted one.
 */
#include "orvane/common/values/SafeInt.hpp"

#include <fmt/format.h>

namespace orvane::common {

std::string SafeInt::ToString() const { return fmt::format("[SafeInt: Value={}]", Value()); }

}  // namespace orvane::common
