#include "orvane/game/progression/PlayerStatConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(PlayerStatConfig);

const common::DocumentFields<PlayerStatConfig>& PlayerStatConfig::Document() {
  using C = PlayerStatConfig;
  static const auto fields =
      common::DocumentFields<C>()
          .String("Name", &C::Name, &C::SetName)
          .Float("BaseValue", &C::BaseValue, &C::SetBaseValue)
          .Float("ValuePerLevel", &C::ValuePerLevel, &C::SetValuePerLevel)
          .Float("ValueCap", &C::ValueCap, &C::SetValueCap)
          .Float("ValuePerAttributeLevel", &C::ValuePerAttributeLevel, &C::SetValuePerAttributeLevel);
  return fields;
}

}  // namespace orvane::gralmok
