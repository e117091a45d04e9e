/*
 * Holds just the ENGINE_TYPE entry for the quality range record.
 */
#include "orvane/game/progression/RaterQualityConditions.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RaterQualityConditions);

}  // namespace orvane::gralmok
