/*
 * Registers the command type with the engine; its behaviour is in the header.
 */
#include "orvane/common/actions/TriggerRandomAnimationCommand.hpp"

namespace orvane::common {

ENGINE_TYPE(TriggerRandomAnimationCommand);

}  // namespace orvane::common
