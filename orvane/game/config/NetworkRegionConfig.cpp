#include "orvane/game/config/NetworkRegionConfig.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(NetworkRegionConfig);

const common::DocumentFields<NetworkRegionConfig>& NetworkRegionConfig::Document() {
  static const auto fields = common::DocumentFields<NetworkRegionConfig>().List<common::DocumentKind::String>(
      "AvailableRegions", &NetworkRegionConfig::AvailableRegions);
  return fields;
}

ORV_DOCUMENT_CONFIG(NetworkRegionConfig, "Assets/CustomGameData/Resources/Configs/NetworkRegionConfig");

}  // namespace orvane::gralmok
