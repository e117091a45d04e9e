/*
 * Registers the asset type and gives it a field list without entries, built on the first call and
 * shared afterwards, so a document sets neither member.
 */
#include "orvane/game/adverts/InHouseAdsParsableConfig.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(InHouseAdsParsableConfig);

const common::DocumentFields<InHouseAdsParsableConfig>& InHouseAdsParsableConfig::Document() {
  static const common::DocumentFields<InHouseAdsParsableConfig> fields;
  return fields;
}

ORV_DOCUMENT_CONFIG(InHouseAdsParsableConfig,
                    "Assets/CustomGameData/Resources/Configs/InHouseAdParsableConfig");

}  // namespace orvane::gralmok
