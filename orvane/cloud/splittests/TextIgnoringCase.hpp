#pragma once
#include <string_view>

namespace orvane::cloud {

// Whether two texts are equal ignoring letter case; conditions compare exact
// strings with it.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace orvane::cloud
