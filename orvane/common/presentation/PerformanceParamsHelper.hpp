#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/presentation/PerformanceParam.hpp"

namespace orvane::quality {

// The bounds every evaluated skill parameter passes through. A helper made
// without lists (the usual case: made on first use) takes the shipped table
// at kResourcePath.
class PerformanceParamsHelper : public common::SingletonBehaviour<PerformanceParamsHelper> {
 public:
  static constexpr const char* kResourcePath = "Configs/PerformanceParams";

  // The shipped table.
  class Table : public engine::Asset {
   public:
    std::vector<PerformanceParam> paramList;
    std::vector<quality::SpecialPerformanceParams> specialPerformanceList;

    ENGINE_FIELDS(Table, paramList, specialPerformanceList)
  };

  const std::vector<PerformanceParam>& ParamList() const { return paramList; }
  const std::vector<quality::SpecialPerformanceParams>& SpecialPerformanceParams() const {
    return specialPerformanceList;
  }

  // First entry of that name, or null. A linear walk without allocation.
  const PerformanceParam* GetParam(std::string_view name) const;
  // 0 without an entry.
  float GetParamValue(std::string_view name) const;
  float GetParamOffset(std::string_view name) const;
  // The value held inside the bounds, the lower one tested first; a name
  // without an entry lets every value through.
  float CheckPerformanceParamValue(std::string_view name, float value) const;

  void OnCreate() override;

  std::vector<PerformanceParam> paramList;
  std::vector<quality::SpecialPerformanceParams> specialPerformanceList;

  ENGINE_FIELDS(PerformanceParamsHelper, paramList, specialPerformanceList)
};

}  // namespace orvane::quality
