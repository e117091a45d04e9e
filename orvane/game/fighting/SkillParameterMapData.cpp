/*
 * Registers the display entry type with the engine.
 */
#include "orvane/game/fighting/SkillParameterMapData.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SkillParameterMapData);

}  // namespace orvane::gralmok
