/*
 * Registers the axis lock command's type; its behaviour is inline.
 */
#include "orvane/common/actions/AxisInputSwitchCommand.hpp"

namespace orvane::common {

ENGINE_TYPE(AxisInputSwitchCommand);

}  // namespace orvane::common
