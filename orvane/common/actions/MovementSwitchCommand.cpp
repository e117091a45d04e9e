/*
 * Carries only the ENGINE_TYPE line of MovementSwitchCommand, which is otherwise inline.
 */
#include "orvane/common/actions/MovementSwitchCommand.hpp"

namespace orvane::common {

ENGINE_TYPE(MovementSwitchCommand);

}  // namespace orvane::common
