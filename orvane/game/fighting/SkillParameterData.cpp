/*
 * Evaluates a skill parameter at a level: RawValue applies the growth, then GetValue passes the
 * result through the performance bounds found by parameter name.
 */
#include "orvane/game/fighting/SkillParameterData.hpp"

#include <cmath>

#include "orvane/common/presentation/NetworkPerformanceMap.hpp"
#include "orvane/common/presentation/PerformanceParamsHelper.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SkillParameterData);

float SkillParameterData::RawValue(int level) const {
  const float base = baseValue.Value();
  // Without this, level 0 would undercut the base by one linear step.
  if (level < 1) return base;
  const float per = valuePerLevel.Value();
  // With base 10 at level 3, a factor of 1.2 gives 14.4; a linear step of 2 gives 14.
  if (isExpotential) return base * std::pow(per, static_cast<float>(level - 1));
  return base + static_cast<float>(level - 1) * per;
}

float SkillParameterData::GetValue(int level) const {
  const std::string& bound =
      quality::NetworkPerformanceMap::Instance()->GetNetworkParameterName(parameterName);
  return quality::PerformanceParamsHelper::Instance()->CheckPerformanceParamValue(bound, RawValue(level));
}

}  // namespace orvane::gralmok
