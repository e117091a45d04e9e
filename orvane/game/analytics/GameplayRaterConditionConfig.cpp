/*
 * Holds the engine type definition of the gameplay rating condition.
 */
#include "orvane/game/analytics/GameplayRaterConditionConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(GameplayRaterConditionConfig);

}  // namespace orvane::gralmok
