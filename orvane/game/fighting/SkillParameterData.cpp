#include "orvane/game/fighting/SkillParameterData.hpp"

#include <cmath>

#include "orvane/common/values/NetworkPerformanceMap.hpp"
#include "orvane/common/values/PerformanceParamsHelper.hpp"

namespace orvane::gralmok {

float SkillParameterData::RawValue(int level) const {
  const float base = baseValue.Value();
  if (level < 1) return base;
  const float per = valuePerLevel.Value();
  if (isExpotential) return base * std::pow(per, static_cast<float>(level - 1));
  return base + static_cast<float>(level - 1) * per;
}

float SkillParameterData::GetValue(int level) const {
  const std::string& bound =
      common::NetworkPerformanceMap::Instance()->GetNetworkParameterName(parameterName);
  return common::PerformanceParamsHelper::Instance()->CheckPerformanceParamValue(bound, RawValue(level));
}

}  // namespace orvane::gralmok
