/*
 * Turns configuration and player progress into experience, points, gems, stat values and attribute
 * prices. Apart from the table lookup, the methods leave the main arithmetic to FormulaMath and
 * bound the result with a constant of the class. GetAttributePrice builds on
 * GetExpRequiredForLevel, so a change to the experience table also moves the prices.
 */
#include "orvane/game/progression/ProgressionFormulas.hpp"

#include <algorithm>
#include <cmath>

#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/EconomyConfig.hpp"
#include "orvane/game/progression/FormulaMath.hpp"
#include "orvane/game/progression/PlayerProgress.hpp"
#include "orvane/game/progression/PlayerStatConfig.hpp"
#include "orvane/game/progression/PriceSteps.hpp"
#include "orvane/game/progression/ProgressionQueries.hpp"
#include "orvane/game/progression/StatAttributeMapping.hpp"

namespace orvane::gralmok {

namespace {
PlayerGlobalConfig& Global() { return GameConfigManager::Instance()->Get<PlayerGlobalConfig>(); }
EconomyConfig& Economy() { return GameConfigManager::Instance()->Get<EconomyConfig>(); }
}  // namespace

int ProgressionFormulas::GetExpRequiredForLevel(int level) {
  const std::vector<std::int32_t>& table = Global().ExpRequiredForLevels();
  // The table starts at level 2: level 5 needs at least 4 entries and reads index 3. Without the
  // first test, level 1 would pass the size check and read index -1.
  if (level < 2 || table.size() < static_cast<std::size_t>(level - 1)) return 0;
  return table[static_cast<std::size_t>(level - 2)];
}

int ProgressionFormulas::GetPointsForExp(float experience) {
  return FormulaMath::NearestClamped(FormulaMath::SafeDivide(experience, Economy().XpToPointsRatio()), 0,
                                     kMaxPointsForExp);
}

int ProgressionFormulas::GetExpForPlayerKill(int killedPlayerLevel) {
  PlayerGlobalConfig& global = Global();
  const float v =
      FormulaMath::LinearByLevel(killedPlayerLevel, static_cast<float>(global.XPBaseForPlayerKill()),
                                 static_cast<float>(global.XPForPlayerKillPerLevel()));
  return FormulaMath::NearestClamped(v, 0, kMaxExpForPlayerKill);
}

int ProgressionFormulas::GetGemsForLevel(int levelReached) {
  return FormulaMath::LevelTimesMultiplier(levelReached, Economy().GemsPerLevelBaseMultiplier(), 0,
                                           kMaxGemsForLevel);
}

float ProgressionFormulas::GetStatValue(const PlayerProgress& progress, const PlayerStatConfig& row) {
  PlayerGlobalConfig& global = Global();
  const int level = progress.experienceStorage.ExperienceLevel();
  const StatAttributeMapping* mapping = StatAttributeMapping::Instance();
  const AttributeType attribute = mapping ? mapping->GetAttribute(row.name) : AttributeType::Null;
  int attributeLevel = ProgressionQueries::GetAttributeLevel(attribute, progress.attributesStorage);
  // A stat tied to no attribute, or read without a mapping, gets -1 from the query; 0 keeps a
  // negative level out of the formula.
  if (attribute == AttributeType::Null && attributeLevel < 0) attributeLevel = 0;
  const float v = FormulaMath::StatFormula(
      level, attributeLevel, row.BaseValue(), row.ValuePerLevel(), row.ValuePerAttributeLevel(),
      row.ValueCap(), global.AttributeStatChangePowerExponent(), global.AttributeStatChangeDivider());
  // Tested before the clamp because std::clamp hands NaN back unchanged, every comparison with it
  // being false.
  if (std::isnan(v)) return 0.0f;
  return std::clamp(v, 0.0f, kMaxStatValue);
}

int ProgressionFormulas::GetAttributePrice(int level) {
  PlayerGlobalConfig& global = Global();
  EconomyConfig& economy = Economy();
  const float ratio = economy.XpToPointsRatio();
  // The last level priced straight from the experience table. With a level cap of 50 and an
  // equal-price limit of 30 it is 30.
  const int equalUpTo = std::min(global.MaxPlayerLevel(), global.MaxPlayerLevelForEqualAttributePrices());
  float price = 0.0f;
  if (level <= equalUpTo) {
    price = FormulaMath::QuarterExpAsPoints(GetExpRequiredForLevel(level), ratio);
  } else {
    // Beyond that level the price grows by a power of the distance from it: with a limit of 30,
    // level 32 costs the level 30 base times the power base squared, then snapped. Prices in the
    // other branch are not snapped.
    const float base = FormulaMath::QuarterExpAsPoints(GetExpRequiredForLevel(equalUpTo), ratio);
    price = PriceSteps::SnapPrice(
        base * std::pow(economy.MaxAttributesPowerBase(), static_cast<float>(level - equalUpTo)));
  }
  // The lower bound of 1 keeps an attribute level from costing nothing, even where the table gives
  // 0 experience.
  return FormulaMath::FloorClamped(price, 1, kMaxAttributePrice);
}

}  // namespace orvane::gralmok
