/*
 * Computes the rows for one skill and passes them to the container in a single call. Each refresh
 * rebuilds rows_ from nothing, in the order in which ForEachDisplayedParameter visits the
 * parameters, and the result stays readable through Rows() even when no container is set.
 */
#include "orvane/game/ui/DetailedSkillParametersController.hpp"

#include <algorithm>
#include <cmath>

#include "orvane/game/ui/DisplayedSkillParameters.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(DetailedSkillParametersController);
ENGINE_TYPE(DetailedSkillParametersController);

void DetailedSkillParametersController::RefreshAttributes(const SkillDetailData& data) {
  rows_.clear();
  // At level 0 the value shown is already that of level 1, and the next level is 1 as well, so
  // there would be no difference to show.
  const bool nextLevelShown = !data.IsMaxLevel() && data.level != 0;
  ForEachDisplayedParameter(data.skillData.get(),
                            [&](const SkillParameterData& p, const SkillParameterMapData& entry) {
                              const float v = std::fabs(p.GetValue(std::max(data.level, 1)));
                              const float w = std::fabs(p.GetValue(data.level + 1));
                              // Both values are magnitudes, so the delta tells how the size
                              // changes: -10 going to -15 gives 10, 15 and a delta of 5.
                              const float d = w - v;
                              SkillParameterRow row;
                              row.label = DisplayedParameterLabel(entry);
                              row.showDelta = nextLevelShown && d != 0.0f;
                              // A falling value carries its own minus sign.
                              row.separator = d < 0.0f ? " " : " +";
                              // Value and delta share the scale: a percentage of 0.25 rising to
                              // 0.5 becomes 25 with a delta of 25.
                              const float scale = entry.percentage ? 100.0f : 1.0f;
                              row.value = v * scale;
                              row.delta = d * scale;
                              row.suffix = entry.percentage ? "%" : entry.sufix;
                              row.precision = entry.precision;
                              rows_.push_back(std::move(row));
                            });
  if (DetailedSkillParametersContainer* c = parametersContainer.Get()) c->RefreshAttributes(rows_);
}

}  // namespace orvane::gralmok
