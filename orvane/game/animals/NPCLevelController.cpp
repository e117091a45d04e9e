/*
 * Registers the level component with the engine; its logic is inline.
 */
#include "orvane/game/animals/NPCLevelController.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(NPCLevelController);

}  // namespace orvane::gralmok
