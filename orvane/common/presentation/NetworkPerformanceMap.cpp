/*
 * Finds a parameter's bounds entry by scanning the rows in order; OnCreate loads the shipped table
 * only when no rows were given.
 */
#include "orvane/common/presentation/NetworkPerformanceMap.hpp"

#include "engine/data/Resources.hpp"

namespace orvane::quality {

ENGINE_TYPE(NetworkPerformanceMap::Table);

ENGINE_COMPONENT(NetworkPerformanceMap);
ENGINE_TYPE(NetworkPerformanceMap);

void NetworkPerformanceMap::OnCreate() {
  if (!namesMap.empty()) return;
  if (auto table = engine::Resources::Load<Table>(kResourcePath)) namesMap = table->namesMap;
}

const std::string& NetworkPerformanceMap::GetNetworkParameterName(std::string_view name) const {
  // Static, so the reference returned for a missing name stays valid after the call.
  static const std::string kNone;
  for (const NamesMap& row : namesMap)
    if (row.networkParamName == name) return row.performanceParamName;
  return kNone;
}

}  // namespace orvane::quality
