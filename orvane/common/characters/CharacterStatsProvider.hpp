#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"

namespace orvane::common {

// Fixed stats set in a template, for characters outside progression (the
// arena's training wolf, test dummies); players and pooled animals have
// providers that compute theirs. Announces the changes made through SetStat.
class CharacterStatsProvider : public engine::Component, public IStatsProvider {
 public:
  engine::Callbacks<IStatsProvider*>& OnChange() override { return onChange_; }
  CharacterStats* GetStats() override { return &stats; }

  void SetStat(std::string_view statName, float value) {
    if (StatData* s = stats.GetStat(statName))
      s->SetValue(value);
    else
      stats.stats.emplace_back(std::string(statName), value);
    onChange_.Invoke(this);
  }

  CharacterStats stats;

 private:
  engine::Callbacks<IStatsProvider*> onChange_;

  ENGINE_FIELDS(CharacterStatsProvider, stats)
};

}  // namespace orvane::common
