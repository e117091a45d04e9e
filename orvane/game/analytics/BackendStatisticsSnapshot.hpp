#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace orvane::gralmok {

// The named player statistics stored with the player on the backend: every
// grand-total counter as "total_" + its name, then "xpLevel", "IapCount"
// and "IapValuesSum".
class BackendStatisticsSnapshot {
 public:
  static std::map<std::string, std::int64_t> Build();
};

}  // namespace orvane::gralmok
