#pragma once
#include <memory>

#include "engine/core/World.hpp"
#include "orvane/common/actions/ActionContexts.hpp"
#include "orvane/common/actions/ActionParams.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"

namespace orvane::common {

// The usual context of a run: source and target, and the stats of the
// provider (the caster's) by name. It is lent by the world's ActionContexts,
// so a run that has ended leaves its context to the next.
struct ActionParamsFactory {
  static ActionParamsPtr CreateActionParams(engine::Object* source, engine::Object* target) {
    return engine::World::Get().Service<ActionContexts>().Lend(source, target);
  }
  static ActionParamsPtr CreateActionParams(engine::Object* source, engine::Object* target,
                                            IStatsProvider* provider) {
    auto params = CreateActionParams(source, target);
    FillStats(*params, provider);
    return params;
  }
  // The same into a context kept for reuse.
  static void Refill(ActionParams& params, engine::Object* source, engine::Object* target,
                     IStatsProvider* provider) {
    params.Clear();
    params.SetSource(source).SetTarget(target);
    FillStats(params, provider);
  }

 private:
  static void FillStats(ActionParams& params, IStatsProvider* provider) {
    const CharacterStats* stats = provider ? provider->GetStats() : nullptr;
    if (!stats) return;
    for (const StatData& s : stats->Stats()) params.Set(s.Name(), s.Value());
  }
};

}  // namespace orvane::common
