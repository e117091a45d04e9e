/*
 * Holds only the engine macros of a component without behaviour.
 */
#include "orvane/game/ui/TabsStatisticsMediator.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TabsStatisticsMediator);
ENGINE_TYPE(TabsStatisticsMediator);

}  // namespace orvane::gralmok
