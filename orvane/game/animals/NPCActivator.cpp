/*
 * Expands ENGINE_TYPE for NPCActivator, whose ownership check is inline in the header.
 */
#include "orvane/game/animals/NPCActivator.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(NPCActivator);

}  // namespace orvane::gralmok
