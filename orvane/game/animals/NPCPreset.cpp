/*
 * Registers the animal preset as a data type with the engine.
 */
#include "orvane/game/animals/NPCPreset.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(NPCPreset);

}  // namespace orvane::gralmok
