/*
 * Holds only the ENGINE_TYPE line; the target reporting is inline in the header.
 */
#include "orvane/common/actions/SelfReactionTargetCommand.hpp"

namespace orvane::common {

ENGINE_TYPE(SelfReactionTargetCommand);

}  // namespace orvane::common
