#pragma once
#include <cstdint>
#include <string>

namespace orvane::gralmok {

// An integer in full, its digits grouped by threes with a blank between the
// groups, whatever the device's culture: 1234567 gives "1 234 567".
std::string FormatWithSpaces(std::int64_t value);

}  // namespace orvane::gralmok
