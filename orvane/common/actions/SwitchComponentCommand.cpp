/*
 * Holds only the ENGINE_TYPE line; the switching is inline in the header.
 */
#include "orvane/common/actions/SwitchComponentCommand.hpp"

namespace orvane::common {

ENGINE_TYPE(SwitchComponentCommand);

}  // namespace orvane::common
