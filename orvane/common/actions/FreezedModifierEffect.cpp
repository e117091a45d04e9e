/*
 * Registers FreezedModifierEffect with the engine; its behaviour is inline in the header.
 */
#include "orvane/common/actions/FreezedModifierEffect.hpp"

namespace orvane::common {

ENGINE_TYPE(FreezedModifierEffect);

}  // namespace orvane::common
