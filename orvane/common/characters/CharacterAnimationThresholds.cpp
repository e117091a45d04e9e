/*
 * Holds just the ENGINE_TYPE line for the struct of gait thresholds.
 */
#include "orvane/common/characters/CharacterAnimationThresholds.hpp"

namespace orvane::common {

ENGINE_TYPE(CharacterAnimationThresholds);

}  // namespace orvane::common
