#pragma once
#include <cstdint>

namespace orvane::gralmok {

// Whether to offer going back into the room: the latest game was left for a
// purchase or a cloud error and finished less than ten minutes ago.
class RecentQuitCheck {
 public:
  static constexpr std::int64_t RejoinWindowSeconds = 600;

  static bool WasRecentPurchaseOrCloudQuit();
};

}  // namespace orvane::gralmok
