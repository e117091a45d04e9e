/*
 * Registers the animals' economy and stats template components with the engine.
 */
#include "orvane/game/animals/NPCEconomyTemplates.hpp"
#include "orvane/game/animals/NPCStatsTemplates.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCEconomyTemplates);
ENGINE_COMPONENT(NPCStatsTemplates);

}  // namespace orvane::gralmok
