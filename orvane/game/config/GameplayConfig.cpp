#include "orvane/game/config/GameplayConfig.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(GameplayConfig);

const common::DocumentFields<GameplayConfig>& GameplayConfig::Document() {
  static const auto fields =
      common::DocumentFields<GameplayConfig>()
          .Enumeration("AutoAttackMode_Parsable", &GameplayConfig::AutoAttackMode_Parsable,
                       &GameplayConfig::SetAutoAttackMode_Parsable)
          .Via("AutoAttackMode_Parsable()", "SetAutoAttackMode_Parsable");
  return fields;
}

ORV_DOCUMENT_CONFIG(GameplayConfig, "Assets/CustomGameData/Resources/Configs/GameplayConfig");

}  // namespace orvane::gralmok
