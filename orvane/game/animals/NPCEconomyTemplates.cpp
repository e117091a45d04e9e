/*
 * Registers the preset holder with the engine; its methods are inline.
 */
#include "orvane/game/animals/NPCEconomyTemplates.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(NPCEconomyTemplates);

}  // namespace orvane::gralmok
