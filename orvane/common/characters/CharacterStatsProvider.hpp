#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"

namespace orvane::common {

// Base stats set in a character's template. The progression model and the
// animals' stats replace it with providers of their own; until then this one
// serves both, and announces the changes made through SetStat.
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
