/*
 * Holds the ENGINE_TYPE line of NPCStatsTemplates, whose members are inline.
 */
#include "orvane/game/animals/NPCStatsTemplates.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(NPCStatsTemplates);

}  // namespace orvane::gralmok
