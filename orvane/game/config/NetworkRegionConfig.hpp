#pragma once
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

// The cloud regions the game may connect to, as the service names them
// ("eu", "us", ...), in order. Part of the global configuration.
class NetworkRegionConfig : public engine::Asset {
 public:
  std::vector<std::string> AvailableRegions;

  // The members this carries in the cloud documents, in their order.

  static const common::DocumentFields<NetworkRegionConfig>& Document();

  ENGINE_FIELDS(NetworkRegionConfig, AvailableRegions)
};

}  // namespace orvane::gralmok
