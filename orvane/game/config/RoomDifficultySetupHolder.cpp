/*
 * Holds the engine type entry for the per-mode lists of sets.
 */
#include "orvane/game/config/RoomDifficultySetupHolder.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RoomDifficultySetupHolder);

}  // namespace orvane::gralmok
