/*
 * Carries only the ENGINE_TYPE line of PlayAnimationGroupCommand, which is otherwise inline.
 */
#include "orvane/common/actions/PlayAnimationGroupCommand.hpp"

namespace orvane::common {

ENGINE_TYPE(PlayAnimationGroupCommand);

}  // namespace orvane::common
