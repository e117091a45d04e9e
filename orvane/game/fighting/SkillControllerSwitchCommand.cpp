/*
 * Registers the command's type with the engine; its behaviour is inline in the header.
 */
#include "orvane/game/fighting/SkillControllerSwitchCommand.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SkillControllerSwitchCommand);

}  // namespace orvane::gralmok
