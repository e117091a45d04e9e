#pragma once
#include <string_view>

#include "orvane/common/currencies/CurrencyStorage.hpp"

namespace orvane::gralmok {

// Gems prices of skill levels.
class SkillPrices {
 public:
  // Price of skill level `level` (current level + 1); 0 for a level of 0 or
  // less, beyond the price list, or for a skill without data.
  static int GetSkillPrice(int level, std::string_view skillID);
  // Whether the storage already holds at least that many "gems"; creates
  // nothing.
  static bool CanAffordSkill(int level, std::string_view skillID, const common::CurrencyStorage& storage);
};

}  // namespace orvane::gralmok
