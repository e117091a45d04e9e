#pragma once
#include <cstdint>

namespace orvane::common {

// Whether a broadcast that nobody listens to is reported as an error.
enum class MessengerMode : std::uint8_t {
  DONT_REQUIRE_LISTENER = 0,
  REQUIRE_LISTENER = 1,
};

}  // namespace orvane::common
