/*
 * Carries only the ENGINE_TYPE line of ModifierEffect, whose methods are inline.
 */
#include "orvane/common/actions/ModifierEffect.hpp"

namespace orvane::common {

ENGINE_TYPE(ModifierEffect);

}  // namespace orvane::common
