/*
 * Registers the display list's asset type with the engine.
 */
#include "orvane/game/fighting/SkillParametersData.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SkillParametersData);

}  // namespace orvane::gralmok
