/*
 * Registers the mediator's type with the engine and holds no logic.
 */
#include "orvane/game/analytics/DamageStatisticsMediator.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(DamageStatisticsMediator);

}  // namespace orvane::gralmok
