/*
 * Registers a component whose behaviour comes wholly from its base, with the speed setters made
 * public.
 */
#include "orvane/tools/animals/NPCAnimationParametersUpdater.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCAnimationParametersUpdater);
ENGINE_TYPE(NPCAnimationParametersUpdater);

}  // namespace orvane::gralmok
