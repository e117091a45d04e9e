/*
 * Registers the skill data asset type with the engine.
 */
#include "orvane/game/fighting/SkillData.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SkillData);

}  // namespace orvane::gralmok
