/*
 * Registers LockTakingDamageModifierEffect with the engine; its behaviour is inline in the header.
 */
#include "orvane/common/actions/LockTakingDamageModifierEffect.hpp"

namespace orvane::common {

ENGINE_TYPE(LockTakingDamageModifierEffect);

}  // namespace orvane::common
