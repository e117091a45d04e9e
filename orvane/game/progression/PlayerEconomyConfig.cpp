/*
 * Describes how the stat table maps to the "StatConfigs" member of a document, with each row
 * described by PlayerStatConfig, and names the default asset's path.
 */
#include "orvane/game/progression/PlayerEconomyConfig.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(PlayerEconomyConfig);

const common::DocumentFields<PlayerEconomyConfig>& PlayerEconomyConfig::Document() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const auto fields =
      common::DocumentFields<PlayerEconomyConfig>()
          .RecordList("StatConfigs", &PlayerEconomyConfig::statConfigs, PlayerStatConfig::Document())
          .Via("StatConfigs()");
  return fields;
}

ORV_DOCUMENT_CONFIG(
    PlayerEconomyConfig,
    "Assets/CustomGameData/Resources/Configs/MainCharacterConfigs/EconomyConfig/DefaultEconomyConfig");

}  // namespace orvane::gralmok
