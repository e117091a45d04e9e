#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/presentation/NamesMap.hpp"

namespace orvane::quality {

// Which bounds entry holds the values of each skill parameter. A map made
// without rows (made on first use) takes the shipped one at kResourcePath.
class NetworkPerformanceMap : public common::SingletonBehaviour<NetworkPerformanceMap> {
 public:
  static constexpr const char* kResourcePath = "Configs/NetworkPerformanceMap";

  class Table : public engine::Asset {
   public:
    std::vector<NamesMap> namesMap;

    ENGINE_FIELDS(Table, namesMap)
  };

  // The bounds entry's name of the first row for the parameter (exact,
  // case-sensitive), or the empty string.
  const std::string& GetNetworkParameterName(std::string_view name) const;

  void OnCreate() override;

  std::vector<NamesMap> namesMap;

  ENGINE_FIELDS(NetworkPerformanceMap, namesMap)
};

}  // namespace orvane::quality
