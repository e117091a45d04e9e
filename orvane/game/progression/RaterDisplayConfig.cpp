/*
 * Holds just the ENGINE_TYPE entry for the display count and time row.
 */
#include "orvane/game/progression/RaterDisplayConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RaterDisplayConfig);

}  // namespace orvane::gralmok
