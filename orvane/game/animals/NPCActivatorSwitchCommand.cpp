/*
 * Expands ENGINE_TYPE for NPCActivatorSwitchCommand, whose execution is inline in the header.
 */
#include "orvane/game/animals/NPCActivatorSwitchCommand.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(NPCActivatorSwitchCommand);

}  // namespace orvane::gralmok
