#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/values/SafeInt.hpp"
#include "orvane/common/values/SafeIntCodec.hpp"

namespace orvane::gralmok {

// How often the player has cast one skill.
struct SkillUsageData {
  SkillUsageData() = default;
  explicit SkillUsageData(std::string id) : Id(std::move(id)) {}

  std::string Id;
  common::SafeInt CastCount;

  ENGINE_FIELDS(SkillUsageData, Id, CastCount)
};

// The save's count of casts per skill.
struct SkillUsageDataList {
  // The entry of the id, appended with a count of 0 when missing. Writing
  // through the indexer only makes sure the entry exists.
  SkillUsageData& operator[](std::string_view id) {
    for (SkillUsageData& d : SkillList)
      if (d.Id == id) return d;
    SkillList.emplace_back(std::string(id));
    return SkillList.back();
  }

  std::vector<SkillUsageData> SkillList;

  ENGINE_FIELDS(SkillUsageDataList, SkillList)
};

}  // namespace orvane::gralmok
