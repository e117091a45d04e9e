#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.hpp"

namespace orvane::cloud {

// Sends the player's statistics to the backend, each set to its value
// ("SET#" and the number). Fire and forget: a failed update is lost, and
// the next send carries the totals again.
class CloudBackendPlayerStatisticsSender : public engine::Component {
 public:
  // Sends nothing while cloud saving is off, since the statistics belong
  // to the backend's copy of the player.
  void SendStatistics(const std::map<std::string, std::int64_t>& statistics);

  // The update request for `statistics`: name -> "SET#" + value.
  static std::map<std::string, std::string> SetOperations(
      const std::map<std::string, std::int64_t>& statistics);
};

}  // namespace orvane::cloud
