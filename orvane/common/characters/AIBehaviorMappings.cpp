/*
 * Holds only the type macro for AIBehaviorMappings, whose members are inline.
 */
#include "orvane/common/characters/AIBehaviorMappings.hpp"

namespace orvane::common {

ENGINE_TYPE(AIBehaviorMappings);

}  // namespace orvane::common
