/*
 * Prices a skill level as its list price times the global multiplier times the skill's own tier
 * multiplier, and compares the result with the stored gems.
 */
#include "orvane/game/progression/SkillPrices.hpp"

#include <limits>

#include "log/Log.hpp"
#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/progression/FormulaMath.hpp"

namespace orvane::gralmok {

int SkillPrices::GetSkillPrice(int level, std::string_view skillID) {
  SkillConfigs& configs = SkillConfigs::Current();
  SkillGlobalConfig& global = configs.GetSkillGlobalConfig();
  const std::vector<float>& prices = global.SkillLevelPrices();
  // Level 1 uses the first entry, so a list of 5 prices covers levels 1 to 5 and level 6 gives 0.
  // Level 0 would pass the size test and index before the list, hence the first test.
  if (level <= 0 || prices.size() < static_cast<std::size_t>(level)) return 0;
  const std::shared_ptr<const SkillData> data = configs.GetSkillConfig(skillID);
  if (!data) {
    logging::Warn("progression", "SkillPrices: no skill data for {}", skillID);
    return 0;
  }
  // A list price of 100 with multipliers 1.5 and 2 gives 300.
  const float price = prices[static_cast<std::size_t>(level - 1)] * global.SkillGlobalPriceMultiplier() *
                      data->SkillPriceTierMultipiler();
  return FormulaMath::NearestClamped(price, 0, std::numeric_limits<int>::max());
}

bool SkillPrices::CanAffordSkill(int level, std::string_view skillID,
                                 const common::CurrencyStorage& storage) {
  const common::Currency* gems = storage.FindCurrency("gems");
  // A storage without a gems entry cannot afford anything, not even a price of 0.
  return gems && gems->Value() >= GetSkillPrice(level, skillID);
}

}  // namespace orvane::gralmok
