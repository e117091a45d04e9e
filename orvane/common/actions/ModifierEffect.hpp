#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/ActionParams.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterStats.hpp"

namespace orvane::common {

// Base of what a modifier does: told when its modifier is added and removed,
// and when the modified stats are rebuilt (an effect that changes stats does
// it then, on modifiedStats).
class ModifierEffect : public engine::Component {
 public:
  void Add(const CharacterStats& baseStats, CharacterStats& modifiedStats, const ActionParams* params) {
    if (Passes(params)) OnAdd(baseStats, modifiedStats, params);
  }
  void Remove(const CharacterStats& baseStats, CharacterStats& modifiedStats, const ActionParams* params) {
    if (Passes(params)) OnRemove(baseStats, modifiedStats, params);
  }
  void Refresh(const CharacterStats& baseStats, CharacterStats& modifiedStats, const ActionParams* params) {
    if (Passes(params)) OnRefresh(baseStats, modifiedStats, params);
  }

  // Its modifier's copy goes back to its pool: drops what the last stay left
  // (targets, rates, handles), so that the next stay starts as a new copy
  // would. Not gated: the stay is over.
  void Recycle() { OnRecycle(); }

  // Act only when the context's target is controlled here; a context without
  // a target passes.
  bool onlyIfTargetIsMine = true;

 protected:
  virtual void OnAdd(const CharacterStats&, CharacterStats&, const ActionParams*) {}
  virtual void OnRemove(const CharacterStats&, CharacterStats&, const ActionParams*) {}
  virtual void OnRefresh(const CharacterStats&, CharacterStats&, const ActionParams*) {}
  // Effects that keep something of a stay past OnRemove clear it here.
  virtual void OnRecycle() {}

 private:
  bool Passes(const ActionParams* params) const {
    if (!onlyIfTargetIsMine || !params) return true;
    CharacterCache* target = params->TargetCache();
    return !target || target->IsMine();
  }

  ENGINE_FIELDS(ModifierEffect, onlyIfTargetIsMine)
};

}  // namespace orvane::common
