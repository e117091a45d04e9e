#pragma once
#include <string>

#include "orvane/common/actions/Command.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::gralmok {

// Heals the caster by the fraction of its maximum health the skill parameter
// `instantHeal` gives; nothing on a dead caster.
class RestoreLifeCommand : public common::Command {
 public:
  std::string instantHeal;

 protected:
  void OnExecute(const common::ActionParamsPtr& params) override {
    common::CharacterCache* caster = params->SourceCache();
    common::HealthController* health =
        caster ? caster->GetCachedComponent<common::HealthController>() : nullptr;
    if (!health) return;
    float amount = 0.0f;
    float fraction = 0.0f;
    if (const common::SkillParameters* p = params->GetSkillParameters();
        p && p->TryGet(instantHeal, fraction))
      amount = fraction * health->MaxHealth();
    health->Restore(amount);
  }

  ENGINE_FIELDS_WITH_BASE(RestoreLifeCommand, Command, instantHeal)
};

}  // namespace orvane::gralmok
