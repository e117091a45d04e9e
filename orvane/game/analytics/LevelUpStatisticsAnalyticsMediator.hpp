#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Reports each level the local player reaches (first steps at 2 and 3, a
// milestone every tenth level), and counts and reports its gems.
class LevelUpStatisticsAnalyticsMediator : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnLevelUp(int level);

  ENGINE_FIELDS(LevelUpStatisticsAnalyticsMediator)
};

}  // namespace orvane::gralmok
