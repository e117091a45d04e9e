/*
 * Gives the unmasked value as text; the masked bits are never printed.
 */
#include "orvane/common/values/SafeFloat.hpp"

#include "text/NumberText.hpp"

namespace orvane::common {

std::string SafeFloat::ToString() const { return text::NumberText::FromFloat(Value()); }

}  // namespace orvane::common
