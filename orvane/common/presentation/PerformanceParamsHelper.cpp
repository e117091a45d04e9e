/*
 * Looks up the bounds kept under a parameter name and clamps values to them. OnCreate fills the
 * lists from the shipped table, and the value, offset and clamping calls all rest on GetParam.
 */
#include "orvane/common/presentation/PerformanceParamsHelper.hpp"

#include "engine/data/Resources.hpp"

namespace orvane::quality {

ENGINE_TYPE(PerformanceParamsHelper::Table);

ENGINE_COMPONENT(PerformanceParamsHelper);
ENGINE_TYPE(PerformanceParamsHelper);

void PerformanceParamsHelper::OnCreate() {
  // One filled list is enough to keep the table out: a helper given only special entries keeps an
  // empty paramList and lets every value through.
  if (!paramList.empty() || !specialPerformanceList.empty()) return;
  if (auto table = engine::Resources::Load<Table>(kResourcePath)) {
    paramList = table->paramList;
    specialPerformanceList = table->specialPerformanceList;
  }
}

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

float PerformanceParamsHelper::CheckPerformanceParamValue(std::string_view name, float value) const {
  const PerformanceParam* p = GetParam(name);
  // Without bounds of its own a value passes: bounds of 0 and 0 would turn a
  // damage, cooldown or speed into 0.
  if (!p) return value;
  // With bounds 2 and 10, a value of 1 gives 2, 12 gives 10 and 5 stays 5.
  if (p->paramValue > value) return p->paramValue;
  if (p->paramOffset < value) return p->paramOffset;
  return value;
}

}  // namespace orvane::quality
