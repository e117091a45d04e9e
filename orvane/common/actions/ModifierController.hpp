#pragma once
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/ActionParams.hpp"
#include "orvane/common/actions/ModifierRun.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"

namespace orvane::common {

class CharacterCache;
class Modifier;

// Keeps a character's active modifiers and publishes its modified stats: on
// every change they are rebuilt as a copy of the base stats that each active
// modifier then changes. It is the character's stats provider for everyone
// else, so it comes before the base provider on the character.
class ModifierController : public engine::Component, public IStatsProvider {
 public:
  ModifierController() = default;
  ModifierController(const ModifierController& o)
      : Component(o), statsProvider(o.statsProvider), stats_(o.stats_) {}
  ModifierController& operator=(const ModifierController& o) {
    statsProvider = o.statsProvider;
    stats_ = o.stats_;
    return *this;
  }

  engine::Callbacks<IStatsProvider*>& OnChange() override { return onChange_; }
  CharacterStats* GetStats() override { return &stats_; }

  // Puts the modifier on the character. Adding one that is already active
  // refreshes it: its effects are told again and its timer starts over (the
  // stay goes on, so the handle stays the same).
  ModifierRun AddModifier(Modifier* modifier, engine::Transform* parentAfterRemoval,
                          const ActionParamsPtr& params, bool destroyOnRemove);
  // Takes it off (and stops its timer); a modifier that is not active is
  // only reported.
  void RemoveModifier(Modifier* modifier, engine::Transform* parentAfterRemoval, bool destroy);
  // The same for one stay: a handle whose stay is over does nothing, also
  // when its modifier has been added again since.
  void RemoveModifier(const ModifierRun& run, engine::Transform* parentAfterRemoval, bool destroy);
  // Removes every active modifier (those added meanwhile by a handler stay).
  // A handler of OnModifierRemoved may clear again.
  void ClearModifiers(engine::Transform* parentAfterRemoval, bool destroy);
  bool HasModifier(const Modifier* modifier) const;
  // The modifier of a stay still going on, or null.
  Modifier* Active(const ModifierRun& run) const;
  std::size_t ModifierCount() const { return modifiers_.size(); }

  // The character's stats provider when it is exactly a modifier controller
  // (only then does the character take modifiers); null otherwise.
  static ModifierController* Of(CharacterCache* character);

  IStatsProvider* BaseProvider();
  void Recalculate();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // The component that gives the base stats; when unset, the first other
  // stats provider of the character.
  engine::Ref<engine::Component> statsProvider;

  engine::Callbacks<Modifier*, CharacterCache*> OnModifierAdded;
  engine::Callbacks<Modifier*, CharacterCache*> OnModifierRemoved;

 private:
  // Found by Ref, never by address: a destroyed modifier's memory may hold
  // a new one.
  struct Entry {
    engine::Ref<Modifier> modifier;
    std::uint32_t generation = 0;
    engine::RoutineHandle timer;
  };
  Entry* FindActive(const Modifier* modifier);
  const Entry* FindActive(const ModifierRun& run) const;
  void HandleBaseStatsChanged(IStatsProvider* provider);
  void FollowBaseProvider(IStatsProvider* base);
  void Unsubscribe();
  engine::Routine RemoveModifierDelayed(ModifierRun run, engine::Ref<engine::Transform> parent, float seconds,
                                        bool destroy);

  engine::Ref<CharacterCache> characterCache_;
  std::vector<Entry> modifiers_;
  // One snapshot per ClearModifiers in progress (a handler may clear again),
  // kept so that clearing allocates nothing once they have grown.
  std::vector<std::vector<ModifierRun>> snapshots_;
  std::size_t clearDepth_ = 0;
  std::uint32_t lastGeneration_ = 0;
  CharacterStats stats_;  // the modified stats
  CharacterStats emptyStats_;
  engine::Callbacks<IStatsProvider*> onChange_;
  engine::Ref<engine::Component> subscribedTo_;  // the base provider listened to
  engine::CallbackId baseSubscription_ = 0;

  ENGINE_FIELDS(ModifierController, statsProvider, stats_)
};

}  // namespace orvane::common
