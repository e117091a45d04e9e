/*
 * Builds the field tables that map the difficulty selection document onto its C++ types. The
 * tables nest: the top-level one takes in those for mode settings and for region overrides, and
 * the region table takes in the mode settings table again. Each is a function-local static made on
 * first use, so an outer table gets its inner ones complete whatever the order of calls.
 */
#include "orvane/game/config/RoomDifficultySetupsConfig.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RoomDifficultySetupsConfig);

const common::DocumentFields<RoomDifficultyModeSettings>& RoomDifficultyModeSettings::Document() {
  static const auto fields = common::DocumentFields<RoomDifficultyModeSettings>()
                                 .Integer("Coop", &RoomDifficultyModeSettings::coop)
                                 .Via("coop")
                                 .Integer("Pvp", &RoomDifficultyModeSettings::pvp)
                                 .Via("pvp");
  return fields;
}

// A region entry may go without mode settings, since they are an optional record here, while the
// top-level table enters the same type as a plain record.
const common::DocumentFields<RoomDifficultyPerRegion>& RoomDifficultyPerRegion::Document() {
  static const auto fields = common::DocumentFields<RoomDifficultyPerRegion>()
                                 .String("Region", &RoomDifficultyPerRegion::region)
                                 .Via("region")
                                 .OptionalRecord("ModeSettings", &RoomDifficultyPerRegion::modeSettings,
                                                 RoomDifficultyModeSettings::Document())
                                 .Via("modeSettings");
  return fields;
}

const common::DocumentFields<RoomDifficultySetupsConfig>& RoomDifficultySetupsConfig::Document() {
  using C = RoomDifficultySetupsConfig;
  // Each Via call belongs to the field entered just before it, so a new field has to go in between
  // whole pairs.
  static const auto fields =
      common::DocumentFields<C>()
          .Boolean("UseDefaultSetup", &C::useDefaultSetup)
          .Via("useDefaultSetup")
          .Record("ModeSettings", &C::modeSettings, RoomDifficultyModeSettings::Document())
          .Via("ModeSettings()")
          .RecordList("RegionOverrideSettings", &C::regionOverrideSettings,
                      RoomDifficultyPerRegion::Document())
          .Via("RegionOverrideSettings()");
  return fields;
}

// This is the class's PATH with the resources folder in front; the two have to be changed
// together.
ORV_DOCUMENT_CONFIG(RoomDifficultySetupsConfig,
                    "Assets/CustomGameData/Resources/Configs/RoomDifficulty/RoomDifficultySetupsConfig");

}  // namespace orvane::gralmok
