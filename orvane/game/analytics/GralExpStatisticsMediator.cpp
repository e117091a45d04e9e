/*
 * Registers the mediator with the engine's type system and does nothing else.
 */
#include "orvane/game/analytics/GralExpStatisticsMediator.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(GralExpStatisticsMediator);

}  // namespace orvane::gralmok
