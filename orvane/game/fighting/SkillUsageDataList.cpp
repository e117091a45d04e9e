/*
 * Registers the per-skill cast counter and its list with the engine.
 */
#include "orvane/game/fighting/SkillUsageDataList.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SkillUsageData);
ENGINE_TYPE(SkillUsageDataList);

}  // namespace orvane::gralmok
