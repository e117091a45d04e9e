/*
 * Registers CommandParamsData with the engine; its arithmetic sits inline in the header.
 */
#include "orvane/common/actions/CommandParamsData.hpp"

namespace orvane::common {

ENGINE_TYPE(CommandParamsData);

}  // namespace orvane::common
