/*
 * Holds the ENGINE_TYPE line of NPCStats, whose members are inline.
 */
#include "orvane/game/animals/NPCStats.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(NPCStats);

}  // namespace orvane::gralmok
