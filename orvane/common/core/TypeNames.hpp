#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

namespace orvane::common {

// "orvane::common::SoundManager" -> "SoundManager" (template arguments and
// namespaces dropped), the name objects made for a type carry.
std::string SimpleTypeName(const std::type_info& type);
// The full name with namespaces, as error lines show it.
std::string FullTypeName(const std::type_info& type);

}  // namespace orvane::common
