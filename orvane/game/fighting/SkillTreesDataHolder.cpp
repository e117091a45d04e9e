/*
 * Registers the holder of the skill trees with the engine.
 */
#include "orvane/game/fighting/SkillTreesDataHolder.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SkillTreesDataHolder);

}  // namespace orvane::gralmok
