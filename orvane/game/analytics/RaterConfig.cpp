/*
 * Maps the rating configuration's members to the keys of its document. Each Document function
 * builds its table once and returns that same table afterwards. The table of RaterConfig nests
 * those of its condition records, and the gameplay table takes in the extended conditions' fields.
 */
#include "orvane/game/analytics/RaterConfig.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RaterConfig);

const common::DocumentFields<GameplayRaterConditionConfig>& GameplayRaterConditionConfig::Document() {
  using C = GameplayRaterConditionConfig;
  // A local static is built on the first call, so the inherited table is ready in time whatever
  // order the source files are initialised in.
  static const auto fields = common::DocumentFields<C>()
                                 .Float("MinCurrentGameTime", &C::MinCurrentGameTime)
                                 .Float("MaxAloneTimeInHuntig", &C::MaxAloneTimeInHuntig)
                                 .Float("MaxAloneTimeInPvP", &C::MaxAloneTimeInPvP)
                                 .Inherit(ExtendedRaterConditionConfig::Document());
  return fields;
}

const common::DocumentFields<RaterConfig>& RaterConfig::Document() {
  using C = RaterConfig;
  // The strings are the document's keys: changing one changes the format, while renaming a member
  // does not.
  static const auto fields =
      common::DocumentFields<C>()
          .Boolean("RaterEnabled", &C::RaterEnabled)
          .Integer("MaxDisplayCount", &C::MaxDisplayCount)
          .Integer("MaxYesClickCount", &C::MaxYesClickCount)
          .Record("Menu1stTime", &C::Menu1stTime, RaterConditionConfig::Document())
          .Record("MenuNextTime", &C::MenuNextTime, ExtendedRaterConditionConfig::Document())
          .Record("Customisation", &C::Customisation, ExtendedRaterConditionConfig::Document())
          .Record("Gameplay", &C::Gameplay, GameplayRaterConditionConfig::Document())
          .Integer("TimeCrappyLastActionsExpire", &C::TimeCrappyLastActionsExpire);
  return fields;
}

ORV_DOCUMENT_CONFIG(RaterConfig, "Assets/CustomGameData/Resources/Configs/RaterConfig");

}  // namespace orvane::gralmok
