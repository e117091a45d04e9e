#include "orvane/tools/animals/NPCAnimationParametersUpdater.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCAnimationParametersUpdater);

}  // namespace orvane::gralmok
