/*
 * Registers the component, which carries scene data and no behaviour.
 */
#include "orvane/game/ui/MightGUISpawner.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(MightGUISpawner);
ENGINE_TYPE(MightGUISpawner);

}  // namespace orvane::gralmok
