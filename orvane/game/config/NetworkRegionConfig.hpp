#pragma once
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The cloud regions the game may connect to, as the service names them
// ("eu", "us", ...), in order. Part of the global configuration.
class NetworkRegionConfig : public engine::Asset {
 public:
  std::vector<std::string> AvailableRegions;

  ENGINE_FIELDS(NetworkRegionConfig, AvailableRegions)
};

}  // namespace orvane::gralmok
