/*
 * Carries only the ENGINE_TYPE line of ModifierMappings; its look-up is inline.
 */
#include "orvane/common/actions/ModifierMappings.hpp"

namespace orvane::common {

ENGINE_TYPE(ModifierMappings);

}  // namespace orvane::common
