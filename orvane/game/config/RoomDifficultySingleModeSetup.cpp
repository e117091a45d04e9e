/*
 * Holds the engine type entry for a single mode's difficulty list.
 */
#include "orvane/game/config/RoomDifficultySingleModeSetup.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RoomDifficultySingleModeSetup);

}  // namespace orvane::gralmok
