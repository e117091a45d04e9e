/*
 * Holds only the ENGINE_TYPE line; firing the trigger is inline in the header.
 */
#include "orvane/common/actions/TriggerAnimationCommand.hpp"

namespace orvane::common {

ENGINE_TYPE(TriggerAnimationCommand);

}  // namespace orvane::common
