#pragma once
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/ActionParams.hpp"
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
  ModifierController(const ModifierController& o) : Component(o), statsProvider(o.statsProvider) {}
  ModifierController& operator=(const ModifierController& o) {
    statsProvider = o.statsProvider;
    return *this;
  }

  engine::Callbacks<IStatsProvider*>& OnChange() override { return onChange_; }
  CharacterStats* GetStats() override { return &stats_; }

  // Puts the modifier on the character. Adding one that is already active
  // refreshes it: its effects are told again and its timer starts over.
  void AddModifier(Modifier* modifier, engine::Transform* parentAfterRemoval, const ActionParamsPtr& params,
                   bool destroyOnRemove);
  // Takes it off (and stops its timer); a modifier that is not active is
  // only reported.
  void RemoveModifier(Modifier* modifier, engine::Transform* parentAfterRemoval, bool destroy);
  void ClearModifiers(engine::Transform* parentAfterRemoval, bool destroy);
  bool HasModifier(const Modifier* modifier) const;
  std::size_t ModifierCount() const { return modifiers_.size(); }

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
  struct Active {
    Modifier* raw = nullptr;
    engine::Ref<Modifier> modifier;
    engine::RoutineHandle timer;
  };
  Active* FindActive(const Modifier* modifier);
  void HandleBaseStatsChanged(IStatsProvider* provider);
  void FollowBaseProvider(IStatsProvider* base);
  void Unsubscribe();
  engine::Routine RemoveModifierDelayed(engine::Ref<Modifier> modifier, engine::Ref<engine::Transform> parent,
                                        float seconds, bool destroy);

  engine::Ref<CharacterCache> characterCache_;
  std::vector<Active> modifiers_;
  std::vector<Active> snapshot_;
  CharacterStats stats_;
  CharacterStats emptyStats_;
  engine::Callbacks<IStatsProvider*> onChange_;
  engine::Ref<engine::Component> subscribedTo_;  // the base provider listened to
  engine::CallbackId baseSubscription_ = 0;

  ENGINE_FIELDS(ModifierController, statsProvider)
};

}  // namespace orvane::common
