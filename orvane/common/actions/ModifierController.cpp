#include "orvane/common/actions/ModifierController.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::common {

ENGINE_COMPONENT(ModifierController);

void ModifierController::OnCreate() { characterCache_ = GetComponent<CharacterCache>(); }

void ModifierController::OnEnable() { Recalculate(); }

void ModifierController::OnDisable() { Unsubscribe(); }

void ModifierController::Unsubscribe() {
  if (auto* base = dynamic_cast<IStatsProvider*>(subscribedTo_.Get()))
    base->OnChange().Remove(baseSubscription_);
  subscribedTo_ = nullptr;
  baseSubscription_ = 0;
}

// Follows the base provider even when it is set or added after this
// controller was switched on.
void ModifierController::FollowBaseProvider(IStatsProvider* base) {
  auto* component = dynamic_cast<engine::Component*>(base);
  if (subscribedTo_.Get() == component && component) return;
  Unsubscribe();
  if (!component || !Enabled() || !GetObject().ActiveInHierarchy()) return;
  subscribedTo_ = component;
  baseSubscription_ = base->OnChange().Add(this, &ModifierController::HandleBaseStatsChanged);
}

IStatsProvider* ModifierController::BaseProvider() {
  if (auto* p = dynamic_cast<IStatsProvider*>(statsProvider.Get()); p && p != this) return p;
  for (std::size_t i = 0; i < GetObject().ComponentCount(); ++i) {
    auto* p = dynamic_cast<IStatsProvider*>(GetObject().ComponentAt(i));
    if (p && p != this) return p;
  }
  return nullptr;
}

void ModifierController::HandleBaseStatsChanged(IStatsProvider* /*provider*/) { Recalculate(); }

void ModifierController::Recalculate() {
  IStatsProvider* base = BaseProvider();
  FollowBaseProvider(base);
  const CharacterStats* baseStats = base ? base->GetStats() : nullptr;
  if (!baseStats) baseStats = &emptyStats_;
  stats_.CopyFrom(*baseStats);
  for (const Active& a : modifiers_)
    if (Modifier* m = a.modifier.Get()) m->OnRefresh(*baseStats, stats_);
  onChange_.Invoke(this);
}

ModifierController::Active* ModifierController::FindActive(const Modifier* modifier) {
  for (Active& a : modifiers_)
    if (a.raw == modifier) return &a;
  return nullptr;
}

bool ModifierController::HasModifier(const Modifier* modifier) const {
  return const_cast<ModifierController*>(this)->FindActive(modifier) != nullptr;
}

void ModifierController::AddModifier(Modifier* modifier, engine::Transform* parentAfterRemoval,
                                     const ActionParamsPtr& params, bool destroyOnRemove) {
  if (!modifier) return;
  modifier->GetTransform().SetParent(&GetTransform(), false);
  modifier->actionParams = params;
  if (!FindActive(modifier)) modifiers_.push_back(Active{modifier, engine::Ref<Modifier>(modifier), {}});
  OnModifierAdded.Invoke(modifier, characterCache_.Get());
  modifier->GetObject().SetActive(true);
  IStatsProvider* base = BaseProvider();
  const CharacterStats* baseStats = base && base->GetStats() ? base->GetStats() : &emptyStats_;
  modifier->OnAdd(*baseStats, stats_);
  Recalculate();
  if (!modifier->AutoRemove()) return;
  // A handler above may have removed it again.
  Active* active = FindActive(modifier);
  if (!active) return;
  // Re-adding refreshes: the earlier timer must not cut the new time short.
  StopRoutine(active->timer);
  const engine::RoutineHandle timer = StartRoutine(RemoveModifierDelayed(
      engine::Ref<Modifier>(modifier), engine::Ref<engine::Transform>(parentAfterRemoval),
      modifier->Duration(), destroyOnRemove));
  if (Active* still = FindActive(modifier)) still->timer = timer;
}

void ModifierController::RemoveModifier(Modifier* modifier, engine::Transform* parentAfterRemoval,
                                        bool destroy) {
  Active* active = modifier ? FindActive(modifier) : nullptr;
  if (!active) {
    logging::Warn("modifiers", "Trying to remove modifier that does not exist or has already been removed.");
    return;
  }
  StopRoutine(active->timer);
  // Kept in order: effects that scale a stat compound in the order they came.
  modifiers_.erase(modifiers_.begin() + (active - modifiers_.data()));
  OnModifierRemoved.Invoke(modifier, characterCache_.Get());
  IStatsProvider* base = BaseProvider();
  const CharacterStats* baseStats = base && base->GetStats() ? base->GetStats() : &emptyStats_;
  modifier->OnRemove(*baseStats, stats_);
  modifier->GetObject().SetActive(false);
  if (destroy)
    engine::DestroyImmediate(&modifier->GetObject());
  else
    modifier->GetTransform().SetParent(parentAfterRemoval, false);
  Recalculate();
}

void ModifierController::ClearModifiers(engine::Transform* parentAfterRemoval, bool destroy) {
  snapshot_ = modifiers_;
  for (const Active& a : snapshot_)
    if (Modifier* m = a.modifier.Get()) RemoveModifier(m, parentAfterRemoval, destroy);
  snapshot_.clear();
}

engine::Routine ModifierController::RemoveModifierDelayed(engine::Ref<Modifier> modifier,
                                                          engine::Ref<engine::Transform> parent,
                                                          float seconds, bool destroy) {
  co_await engine::WaitSeconds{seconds};
  Modifier* m = modifier.Get();
  if (!m) co_return;
  if (Active* a = FindActive(m)) a->timer = {};
  RemoveModifier(m, parent.Get(), destroy);
}

}  // namespace orvane::common
