/*
 * Expands ENGINE_TYPE for the recogniser's thresholds, whose defaults stand in the header.
 */
#include "gestures/GestureSettings.hpp"

namespace gestures {

ENGINE_TYPE(GestureSettings);

}  // namespace gestures
