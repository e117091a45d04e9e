#pragma once
#include "orvane/common/actions/ModifierEffect.hpp"
#include "orvane/game/fighting/SkillController.hpp"

namespace orvane::gralmok {

// The target cannot use skills while its modifier is on. Every recalculation
// switches them off again, so another modifier of the kind keeps them off
// when this one comes off.
class SkillsSwitchModifierEffect : public common::ModifierEffect {
 protected:
  void OnAdd(const common::CharacterStats&, common::CharacterStats&,
             const common::ActionParams* params) override {
    SetSkillsEnabled(params, false);
  }
  void OnRemove(const common::CharacterStats&, common::CharacterStats&,
                const common::ActionParams* params) override {
    SetSkillsEnabled(params, true);
  }
  void OnRefresh(const common::CharacterStats&, common::CharacterStats&,
                 const common::ActionParams* params) override {
    SetSkillsEnabled(params, false);
  }

 private:
  static void SetSkillsEnabled(const common::ActionParams* params, bool enabled) {
    common::CharacterCache* target = params ? params->TargetCache() : nullptr;
    if (auto* skills = target ? target->GetCachedComponent<SkillController>() : nullptr)
      skills->skillsEnabled = enabled;
  }

  ENGINE_FIELDS_WITH_BASE(SkillsSwitchModifierEffect, common::ModifierEffect)
};

}  // namespace orvane::gralmok
