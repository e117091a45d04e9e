/*
 * Holds named performance parameters, from the component's own fields or from a resource table,
 * and looks them up by name. An unknown name reads as 0 in the value getters.
 */
#include "orvane/common/values/PerformanceParamsHelper.hpp"

#include "engine/data/Resources.hpp"

namespace orvane::common {

ENGINE_COMPONENT(PerformanceParamsHelper);

void PerformanceParamsHelper::OnCreate() {
  // One filled list is enough to keep both as they are; the table never tops up the other.
  if (!paramList.empty() || !specialPerformanceList.empty()) return;
  if (auto table = engine::Resources::Load<Table>(kResourcePath)) {
    paramList = table->paramList;
    specialPerformanceList = table->specialPerformanceList;
  }
}

// The first match wins. The pointer refers into paramList, so changing that list can invalidate
// it.
const PerformanceParam* PerformanceParamsHelper::GetParam(std::string_view name) const {
  for (const PerformanceParam& p : paramList)
    if (p.paramName == name) return &p;
  return nullptr;
}

float PerformanceParamsHelper::GetParamValue(std::string_view name) const {
  const PerformanceParam* p = GetParam(name);
  return p ? p->paramValue : 0.0f;
}

float PerformanceParamsHelper::GetParamOffset(std::string_view name) const {
  const PerformanceParam* p = GetParam(name);
  return p ? p->paramOffset : 0.0f;
}

// paramOffset is the upper bound itself, not a distance from paramValue: with 10 and 50, 70 gives
// 50. For an unknown name both bounds are 0, so 5 gives 0.
float PerformanceParamsHelper::CheckPerformanceParamValue(std::string_view name, float value) const {
  const PerformanceParam* p = GetParam(name);
  const float low = p ? p->paramValue : 0.0f;
  const float high = p ? p->paramOffset : 0.0f;
  if (low > value) return low;
  if (high < value) return high;
  return value;
}

}  // namespace orvane::common
