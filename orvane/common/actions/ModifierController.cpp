/*
 * Rebuilds a character's stats from a base provider and the active modifiers, and manages how long
 * each modifier stays. AddModifier and RemoveModifier change the list, raise their event, call the
 * effects and go through Recalculate, which copies the base, lets the modifiers refresh it in list
 * order and announces the result. A generation number marks each stay, so timers and handles from
 * an earlier stay find nothing. Event handlers may call back in, so AddModifier looks its entry up
 * again after them instead of keeping a pointer.
 */
#include "orvane/common/actions/ModifierController.hpp"

#include <typeinfo>

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/actions/ModifierPool.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::common {

ENGINE_COMPONENT(ModifierController);
ENGINE_TYPE(ModifierController);

void ModifierController::OnCreate() {
  characterCache_ = GetComponent<CharacterCache>();
  // A clear's list of what it removes, with room for a few at once.
  snapshots_.resize(1);
  snapshots_[0].reserve(8);
}

// Catches up with base changes missed while switched off, and subscribes again through
// FollowBaseProvider.
void ModifierController::OnEnable() { Recalculate(); }

void ModifierController::OnDisable() { Unsubscribe(); }

void ModifierController::Unsubscribe() {
  // Null when the provider has been destroyed; then only the fields are reset.
  if (auto* base = dynamic_cast<IStatsProvider*>(subscribedTo_.Get()))
    base->OnChange().Remove(baseSubscription_);
  subscribedTo_ = nullptr;
  baseSubscription_ = 0;
}

// Follows the base provider even when it is set or added after this
// controller was switched on.
void ModifierController::FollowBaseProvider(IStatsProvider* base) {
  auto* component = dynamic_cast<engine::Component*>(base);
  // Recalculate comes here on every change; without this test each one would drop and renew the
  // subscription.
  if (subscribedTo_.Get() == component && component) return;
  Unsubscribe();
  // Recalculate can also run while switched off, for instance from AddModifier; subscribing then
  // would undo what OnDisable did.
  if (!component || !Enabled() || !GetObject().ActiveInHierarchy()) return;
  subscribedTo_ = component;
  baseSubscription_ = base->OnChange().Add(this, &ModifierController::HandleBaseStatsChanged);
}

// An explicit statsProvider wins, otherwise the first other provider in component order. Skipping
// itself matters: as its own base it would copy stats_ onto itself and answer its own onChange_
// with another Recalculate.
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
  // Starting afresh keeps effects from piling up: with a base of 100 and a modifier that adds 10,
  // the result is 110 after each call, not 120 after the second.
  stats_.CopyFrom(*baseStats);
  for (const Entry& e : modifiers_)
    if (Modifier* m = e.modifier.Get()) m->OnRefresh(*baseStats, stats_);
  onChange_.Invoke(this);
}

ModifierController::Entry* ModifierController::FindActive(const Modifier* modifier) {
  if (!modifier) return nullptr;
  for (Entry& e : modifiers_)
    if (e.modifier.Get() == modifier) return &e;
  return nullptr;
}

// The generation decides, not the modifier alone: if a modifier is added as stay 1, removed and
// added again as stay 2, a handle of stay 1 finds nothing. Generation 0 belongs to an empty
// handle.
const ModifierController::Entry* ModifierController::FindActive(const ModifierRun& run) const {
  const Modifier* modifier = run.modifier.Get();
  if (!modifier || run.generation == 0) return nullptr;
  for (const Entry& e : modifiers_)
    if (e.generation == run.generation) return e.modifier.Get() == modifier ? &e : nullptr;
  return nullptr;
}

Modifier* ModifierController::Active(const ModifierRun& run) const {
  const Entry* e = FindActive(run);
  return e ? e->modifier.Get() : nullptr;
}

bool ModifierController::HasModifier(const Modifier* modifier) const {
  return const_cast<ModifierController*>(this)->FindActive(modifier) != nullptr;
}

ModifierRun ModifierController::AddModifier(Modifier* modifier, engine::Transform* parentAfterRemoval,
                                            const ActionParamsPtr& params, bool destroyOnRemove) {
  if (!modifier) return {};
  modifier->GetTransform().SetParent(&GetTransform(), false);
  // Set before the effects run, since OnAdd, OnRefresh and Duration all read it.
  modifier->actionParams = params;
  ModifierRun run{engine::Ref<Modifier>(modifier), 0};
  if (const Entry* known = FindActive(modifier)) {
    run.generation = known->generation;
  } else {
    run.generation = ++lastGeneration_;
    if (run.generation == 0) run.generation = ++lastGeneration_;  // 0 means "no stay"
    modifiers_.push_back(Entry{run.modifier, run.generation, {}});
  }
  // Handlers run when the modifier is already listed, but before this call activates its object
  // and tells its effects.
  OnModifierAdded.Invoke(modifier, characterCache_.Get());
  modifier->GetObject().SetActive(true);
  IStatsProvider* base = BaseProvider();
  const CharacterStats* baseStats = base && base->GetStats() ? base->GetStats() : &emptyStats_;
  // Gives the effects their add call. What they write into stats_ here is overwritten by the copy
  // in Recalculate, so a lasting stat change has to come from OnRefresh.
  modifier->OnAdd(*baseStats, stats_);
  Recalculate();
  if (!modifier->AutoRemove()) return run;
  // A handler above may have removed it again.
  Entry* active = FindActive(modifier);
  if (!active) return run;
  // Re-adding refreshes: the earlier timer must not cut the new time short.
  StopRoutine(active->timer);
  const engine::RoutineHandle timer = StartRoutine(RemoveModifierDelayed(
      run, engine::Ref<engine::Transform>(parentAfterRemoval), modifier->Duration(), destroyOnRemove));
  // Looked up afresh, because `active` would dangle if starting the routine changed modifiers_.
  if (Entry* still = FindActive(modifier)) still->timer = timer;
  return run;
}

void ModifierController::RemoveModifier(Modifier* modifier, engine::Transform* parentAfterRemoval,
                                        bool destroy) {
  Entry* active = FindActive(modifier);
  if (!active) {
    logging::Warn("modifiers", "Trying to remove modifier that does not exist or has already been removed.");
    return;
  }
  StopRoutine(active->timer);
  // Kept in order: effects that scale a stat compound in the order they came.
  modifiers_.erase(modifiers_.begin() + (active - modifiers_.data()));
  // The entry is gone by now, so HasModifier is false for the handlers and a nested clear does not
  // take this modifier again.
  OnModifierRemoved.Invoke(modifier, characterCache_.Get());
  IStatsProvider* base = BaseProvider();
  const CharacterStats* baseStats = base && base->GetStats() ? base->GetStats() : &emptyStats_;
  modifier->OnRemove(*baseStats, stats_);
  modifier->GetObject().SetActive(false);
  // A pooled copy goes back to its pool rather than away.
  if (destroy) {
    if (!ModifierPool::Of(GetWorld()).Recycle(*modifier)) engine::DestroyImmediate(&modifier->GetObject());
  } else
    modifier->GetTransform().SetParent(parentAfterRemoval, false);
  // Rebuilding without the entry is what takes the modifier's stat changes back out.
  Recalculate();
}

void ModifierController::RemoveModifier(const ModifierRun& run, engine::Transform* parentAfterRemoval,
                                        bool destroy) {
  if (Modifier* m = Active(run)) RemoveModifier(m, parentAfterRemoval, destroy);
}

void ModifierController::ClearModifiers(engine::Transform* parentAfterRemoval, bool destroy) {
  // Each call walks its own snapshot, by index: a nested clear may grow
  // `snapshots_` and move the lists, never this call's entries.
  const std::size_t depth = clearDepth_++;
  // The outermost clear uses list 0, prepared in OnCreate; a clear started by one of its handlers
  // uses list 1, added on first need.
  if (snapshots_.size() <= depth) snapshots_.emplace_back();
  snapshots_[depth].clear();
  for (const Entry& e : modifiers_) snapshots_[depth].push_back(ModifierRun{e.modifier, e.generation});
  for (std::size_t i = 0; i < snapshots_[depth].size(); ++i)
    if (Modifier* m = snapshots_[depth][i].modifier.Get()) RemoveModifier(m, parentAfterRemoval, destroy);
  snapshots_[depth].clear();
  --clearDepth_;
}

engine::Routine ModifierController::RemoveModifierDelayed(ModifierRun run,
                                                          engine::Ref<engine::Transform> parent,
                                                          float seconds, bool destroy) {
  co_await engine::WaitSeconds{seconds};
  // Only the stay this timer was started for.
  Modifier* m = Active(run);
  if (!m) co_return;
  // Forgets this routine's own handle first: RemoveModifier would otherwise ask to stop the very
  // routine that is calling it.
  if (Entry* e = FindActive(m)) e->timer = {};
  RemoveModifier(m, parent.Get(), destroy);
}

ModifierController* ModifierController::Of(CharacterCache* character) {
  IStatsProvider* provider = character ? character->GetCachedComponent<IStatsProvider>() : nullptr;
  // Only a modifier controller itself takes modifiers; a plain stats
  // provider of the character does not.
  return provider && typeid(*provider) == typeid(ModifierController)
             ? static_cast<ModifierController*>(provider)
             : nullptr;
}

}  // namespace orvane::common
