/*
 * Turns run-time type information into readable names, the short form being cut out of the full
 * one.
 */
#include "orvane/common/core/TypeNames.hpp"

#include "orvane/common/core/MessengerInternal.hpp"

namespace orvane::common {

std::string FullTypeName(const std::type_info& type) { return detail::DemangledTypeName(type); }

std::string SimpleTypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // Cut template arguments, then keep what follows the last "::".
  if (const std::size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
  // With the template arguments already gone, the last separator belongs to the type itself, not
  // to an argument such as b::C.
  if (const std::size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace orvane::common
