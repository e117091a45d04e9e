/*
 * Registers the stat row type and builds the table that ties document keys to its accessors.
 */
#include "orvane/game/progression/PlayerStatConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(PlayerStatConfig);

const common::DocumentFields<PlayerStatConfig>& PlayerStatConfig::Document() {
  using C = PlayerStatConfig;
  // Built on the first call and shared by later ones. The numbers go through getters and setters
  // because the fields are SafeFloat, not plain float. The chain sets the document order, so
  // append or move entries with care.
  static const auto fields =
      common::DocumentFields<C>()
          .String("Name", &C::Name, &C::SetName)
          .Via("Name()", "SetName")
          .Float("BaseValue", &C::BaseValue, &C::SetBaseValue)
          .Via("BaseValue()", "SetBaseValue")
          .Float("ValuePerLevel", &C::ValuePerLevel, &C::SetValuePerLevel)
          .Via("ValuePerLevel()", "SetValuePerLevel")
          .Float("ValueCap", &C::ValueCap, &C::SetValueCap)
          .Via("ValueCap()", "SetValueCap")
          .Float("ValuePerAttributeLevel", &C::ValuePerAttributeLevel, &C::SetValuePerAttributeLevel)
          .Via("ValuePerAttributeLevel()", "SetValuePerAttributeLevel");
  return fields;
}

}  // namespace orvane::gralmok
