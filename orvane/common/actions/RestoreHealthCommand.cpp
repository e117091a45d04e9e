/*
 * Holds only the ENGINE_TYPE line; the command's behaviour is inline in its header.
 */
#include "orvane/common/actions/RestoreHealthCommand.hpp"

namespace orvane::common {

ENGINE_TYPE(RestoreHealthCommand);

}  // namespace orvane::common
