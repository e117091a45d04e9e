#pragma once
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeFloatCodec.hpp"
#include "orvane/common/values/SafeInt.hpp"
#include "orvane/common/values/SafeIntCodec.hpp"

namespace orvane::gralmok {

// What every skill's prices and levels share; the backend's configuration
// replaces the shipped values at start-up.
class SkillGlobalConfig : public engine::Asset {
 public:
  static constexpr int MIN_MAX_SKILL_LEVEL = 10;
  static constexpr int MAX_MAX_SKILL_LEVEL = 10;

  float SkillGlobalPriceMultiplier() const { return skillGlobalPriceMultiplier.Value(); }
  void SetSkillGlobalPriceMultiplier(float v) { skillGlobalPriceMultiplier.SetValue(v); }
  int MaxSkillLevel() const { return maxSkillLevel.Value(); }
  // Held to the accepted bounds; a value outside them is logged.
  void SetMaxSkillLevel(int value);
  // Ascending, whatever order they were set in: the stored list is sorted in
  // place and returned.
  const std::vector<float>& SkillLevelPrices();
  void SetSkillLevelPrices(std::vector<float> prices) { skillLevelPrices = std::move(prices); }

  common::SafeFloat skillGlobalPriceMultiplier;
  common::SafeInt maxSkillLevel{10};
  std::vector<float> skillLevelPrices;

  // The members this carries in the cloud documents, in their order.

  static const common::DocumentFields<SkillGlobalConfig>& Document();

  ENGINE_FIELDS(SkillGlobalConfig, skillGlobalPriceMultiplier, maxSkillLevel, skillLevelPrices)
};

}  // namespace orvane::gralmok
