/*
 * Holds the ENGINE_TYPE lines of the brush asset and its tier rows.
 */
#include "orvane/game/animals/NPCSpawnBrushConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(NPCTierSetting);
ENGINE_TYPE(NPCSpawnBrushConfig);

}  // namespace orvane::gralmok
