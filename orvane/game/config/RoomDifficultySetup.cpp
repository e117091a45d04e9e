/*
 * Describes the default difficulty document to the configuration code: two record lists, one per
 * mode, whose entries are read through the field table of RoomDifficulty.
 */
#include "orvane/game/config/RoomDifficultySetup.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RoomDifficultySetup);

const common::DocumentFields<RoomDifficultySetup>& RoomDifficultySetup::Document() {
  using C = RoomDifficultySetup;
  // Built on the first call and then shared, so the returned reference stays valid for later
  // callers.
  static const auto fields =
      common::DocumentFields<C>()
          .RecordList("HuntingModeRoomDifficulties", &C::huntingModeRoomDifficulties,
                      RoomDifficulty::Document())
          .Via("HuntingModeRoomDifficulties()")
          .RecordList("PvpModeRoomDifficulties", &C::pvpModeRoomDifficulties, RoomDifficulty::Document())
          .Via("PvpModeRoomDifficulties()");
  return fields;
}

// The path ends in the class's PATH, so moving the document means changing both.
ORV_DOCUMENT_CONFIG(RoomDifficultySetup,
                    "Assets/CustomGameData/Resources/Configs/RoomDifficulty/RoomDifficultySetup");

}  // namespace orvane::gralmok
