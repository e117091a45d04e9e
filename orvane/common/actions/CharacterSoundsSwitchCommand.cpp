/*
 * Registers the sounds switch command's type; its behaviour is inline.
 */
#include "orvane/common/actions/CharacterSoundsSwitchCommand.hpp"

namespace orvane::common {

ENGINE_TYPE(CharacterSoundsSwitchCommand);

}  // namespace orvane::common
