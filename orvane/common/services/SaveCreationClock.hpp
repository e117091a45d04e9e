#pragma once
#include <functional>

#include "orvane/common/values/DateTimeHelper.hpp"

namespace orvane::common {

// Where the moment a save is written comes from: a world service, so the
// cloud layer (built later) can point it at the backend's corrected time
// while cloud saving is on. Unset, and outside a world, it is the device's
// local clock.
struct SaveCreationClock {
  std::function<DateTime()> source;

  // The current world's moment.
  static DateTime Now();
};

}  // namespace orvane::common
