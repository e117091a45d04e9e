/*
 * Registers the effect that switches a target's skills on and off.
 */
#include "orvane/game/fighting/SkillsSwitchModifierEffect.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SkillsSwitchModifierEffect);

}  // namespace orvane::gralmok
