/*
 * Gathers the registration of the fighting components behind one call. Four types have their
 * ENGINE_COMPONENT line in this file, while the others are named one by one inside
 * EnsureFightingComponents. The action and input sets are ensured by the same call, so a caller
 * needs no other step for them.
 */
#include "orvane/game/fighting/FightingComponents.hpp"

#include "orvane/common/actions/ActionComponents.hpp"
#include "orvane/common/input/InputComponents.hpp"
#include "orvane/game/fighting/AquireRangedTarget.hpp"
#include "orvane/game/fighting/AquireTargetCommand.hpp"
#include "orvane/game/fighting/CheckForLockTargetSwitchCommand.hpp"
#include "orvane/game/fighting/DamageController.hpp"
#include "orvane/game/fighting/DoTDamageEffect.hpp"
#include "orvane/game/fighting/FollowController.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"
#include "orvane/game/fighting/HealthRegenerationController.hpp"
#include "orvane/game/fighting/LifeStealCommand.hpp"
#include "orvane/game/fighting/LockTargetTypeInitializer.hpp"
#include "orvane/game/fighting/RangedTargetCommand.hpp"
#include "orvane/game/fighting/RestoreLifeCommand.hpp"
#include "orvane/game/fighting/RestorePartialHealthCommand.hpp"
#include "orvane/game/fighting/SetRotationCommand.hpp"
#include "orvane/game/fighting/SetVelocityCommand.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/fighting/SkillControllerSwitchCommand.hpp"
#include "orvane/game/fighting/SkillDamageCommand.hpp"
#include "orvane/game/fighting/SkillRepository.hpp"
#include "orvane/game/fighting/SkillsSwitchModifierEffect.hpp"
#include "orvane/game/fighting/StopOnTargetHitCommand.hpp"
#include "orvane/game/fighting/TargetController.hpp"

namespace orvane::gralmok {

// These four are not named in the function below. Their macros share a source file with it, so a
// program that links EnsureFightingComponents links these lines as well.
ENGINE_COMPONENT(RestoreLifeCommand);
ENGINE_COMPONENT(RestorePartialHealthCommand);
ENGINE_COMPONENT(SkillsSwitchModifierEffect);
ENGINE_COMPONENT(SkillControllerSwitchCommand);

// Types such as DoTDamageEffect and FollowController have their ENGINE_COMPONENT line in their own
// source files, and naming them here makes this function refer to them. The calls are made for
// their effect alone, hence the casts to void. When adding a component, give it a line here or a
// macro above, or this function will not cover it.
void EnsureFightingComponents() {
  // Both base sets are ensured before the first fighting type is touched.
  common::EnsureActionComponents();
  common::EnsureInputComponents();
  (void)engine::ComponentType::Of<SkillDamageCommand>();
  (void)engine::ComponentType::Of<DamageController>();
  (void)engine::ComponentType::Of<DoTDamageEffect>();
  (void)engine::ComponentType::Of<HealthRegenerationController>();
  (void)engine::ComponentType::Of<LifeStealCommand>();
  (void)engine::ComponentType::Of<SkillController>();
  (void)engine::ComponentType::Of<RangedTargetCommand>();
  (void)engine::ComponentType::Of<SetRotationCommand>();
  (void)engine::ComponentType::Of<SetVelocityCommand>();
  (void)engine::ComponentType::Of<StopOnTargetHitCommand>();
  (void)engine::ComponentType::Of<TargetController>();
  (void)engine::ComponentType::Of<Skill>();
  (void)engine::ComponentType::Of<GralSkillController>();
  (void)engine::ComponentType::Of<SkillRepository>();
  (void)engine::ComponentType::Of<AquireRangedTarget>();
  (void)engine::ComponentType::Of<AquireTargetCommand>();
  (void)engine::ComponentType::Of<CheckForLockTargetSwitchCommand>();
  (void)engine::ComponentType::Of<LockTargetTypeInitializer>();
  (void)engine::ComponentType::Of<FollowController>();
}

}  // namespace orvane::gralmok
