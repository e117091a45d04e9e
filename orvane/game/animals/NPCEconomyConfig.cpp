/*
 * Expands ENGINE_TYPE for NPCEconomyConfig, whose methods are all inline in the header.
 */
#include "orvane/game/animals/NPCEconomyConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(NPCEconomyConfig);

}  // namespace orvane::gralmok
