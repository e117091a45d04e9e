/*
 * Holds only the ENGINE_TYPE line; the scaling is inline in the header.
 */
#include "orvane/common/actions/StatsModifierEffect.hpp"

namespace orvane::common {

ENGINE_TYPE(StatsModifierEffect);

}  // namespace orvane::common
