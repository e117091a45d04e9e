#pragma once
#include <string>

#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/ModifierEffect.hpp"

namespace orvane::gralmok {

// Burns the modifier's target while the modifier lasts: the skill parameter
// `dotEffectPerSecParameter` × the attacker's stat `damageParameter` per
// second, in ticks of the target's damage controller (the first at once). A
// refresh keeps the rate the burn started with.
class DoTDamageEffect : public common::ModifierEffect {
 public:
  DoTDamageEffect() = default;
  DoTDamageEffect(const DoTDamageEffect& o)
      : ModifierEffect(o),
        dotEffectPerSecParameter(o.dotEffectPerSecParameter),
        damageParameter(o.damageParameter) {}
  DoTDamageEffect& operator=(const DoTDamageEffect& o) {
    dotEffectPerSecParameter = o.dotEffectPerSecParameter;
    damageParameter = o.damageParameter;
    return *this;
  }

  std::string dotEffectPerSecParameter;
  std::string damageParameter;

 protected:
  void OnAdd(const common::CharacterStats&, common::CharacterStats&,
             const common::ActionParams* params) override;
  void OnRemove(const common::CharacterStats&, common::CharacterStats&, const common::ActionParams*) override;

 private:
  engine::RoutineHandle damageRoutine_;

  ENGINE_FIELDS_WITH_BASE(DoTDamageEffect, ModifierEffect, dotEffectPerSecParameter, damageParameter)
};

}  // namespace orvane::gralmok
