/*
 * Expands ENGINE_TYPE for NPCDataMapping, a plain pair of strings.
 */
#include "orvane/game/animals/NPCDataMapping.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(NPCDataMapping);

}  // namespace orvane::gralmok
