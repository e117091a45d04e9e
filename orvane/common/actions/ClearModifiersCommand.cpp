/*
 * Registers the modifier clearing command's type; its behaviour is inline.
 */
#include "orvane/common/actions/ClearModifiersCommand.hpp"

namespace orvane::common {

ENGINE_TYPE(ClearModifiersCommand);

}  // namespace orvane::common
