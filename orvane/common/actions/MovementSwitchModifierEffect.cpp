/*
 * Carries only the ENGINE_TYPE line of MovementSwitchModifierEffect, which is otherwise inline.
 */
#include "orvane/common/actions/MovementSwitchModifierEffect.hpp"

namespace orvane::common {

ENGINE_TYPE(MovementSwitchModifierEffect);

}  // namespace orvane::common
