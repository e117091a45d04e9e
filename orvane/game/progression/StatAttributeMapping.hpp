#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonDataAsset.hpp"
#include "orvane/game/progression/AttributeType.hpp"

namespace orvane::gralmok {

// Which attribute raises a stat.
struct StatAttributeMappingData {
  std::string statName;
  AttributeType attributeName = AttributeType::Null;

  ENGINE_FIELDS(StatAttributeMappingData, statName, attributeName)
};

class StatAttributeMapping : public common::SingletonDataAsset<StatAttributeMapping> {
 public:
  static constexpr std::string_view PATH = "Player/_Common/StatAttributeMapping";
  static StatAttributeMapping* Instance() { return LoadInstance(PATH); }

  // The attribute of the first row of that stat (exact comparison); Null
  // when no row names it.
  AttributeType GetAttribute(std::string_view statName) const {
    for (const StatAttributeMappingData& row : statAttributeMappings)
      if (row.statName == statName) return row.attributeName;
    return AttributeType::Null;
  }

  std::vector<StatAttributeMappingData> statAttributeMappings;

  ENGINE_FIELDS(StatAttributeMapping, statAttributeMappings)
};

}  // namespace orvane::gralmok
