/*
 * Passes each add, remove and refresh on to the effects on the modifier's own object, together
 * with the context held in actionParams. That context must be set before OnAdd and stay until
 * OnRemove; ForgetStay drops it when the pool takes the copy back.
 */
#include "orvane/common/actions/Modifier.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/actions/ModifierEffect.hpp"

namespace orvane::common {

ENGINE_COMPONENT(Modifier);
ENGINE_TYPE(Modifier);

void Modifier::OnCreate() {
  // A modifier without an id of its own goes by its object's name.
  if (id.empty()) id = GetObject().Name();
  GetObject().GetComponents<ModifierEffect>(effects_);
}

const std::vector<ModifierEffect*>& Modifier::Effects() {
  // Covers a call that comes before OnCreate has gathered the effects.
  if (effects_.empty()) GetObject().GetComponents<ModifierEffect>(effects_);
  return effects_;
}

void Modifier::ForgetStay() {
  for (ModifierEffect* e : Effects()) e->Recycle();
  actionParams.reset();
  // Zero is skipped on wraparound: after 4294967295 comes 1.
  if (++use_ == 0) use_ = 1;
}

float Modifier::Duration() const {
  if (!actionParams) return 0.0f;
  const SkillParameters* parameters = actionParams->GetSkillParameters();
  float seconds = 0.0f;
  // Missing skill parameters or an unknown name end in 0, and the timer started by AddModifier
  // then waits 0 seconds.
  if (!parameters || !parameters->TryGet(durationParameterName, seconds)) return 0.0f;
  return seconds;
}

void Modifier::OnAdd(const CharacterStats& baseStats, CharacterStats& modifiedStats) {
  for (ModifierEffect* e : Effects()) e->Add(baseStats, modifiedStats, actionParams.get());
}
void Modifier::OnRemove(const CharacterStats& baseStats, CharacterStats& modifiedStats) {
  for (ModifierEffect* e : Effects()) e->Remove(baseStats, modifiedStats, actionParams.get());
}
void Modifier::OnRefresh(const CharacterStats& baseStats, CharacterStats& modifiedStats) {
  for (ModifierEffect* e : Effects()) e->Refresh(baseStats, modifiedStats, actionParams.get());
}

}  // namespace orvane::common
