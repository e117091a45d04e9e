/*
 * Holds only the ENGINE_TYPE line; firing the trigger is inline in the header.
 */
#include "orvane/common/actions/TriggerAnimationOnSourceCommand.hpp"

namespace orvane::common {

ENGINE_TYPE(TriggerAnimationOnSourceCommand);

}  // namespace orvane::common
