#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/progression/EconomyConfig.hpp"
#include "orvane/game/progression/MightController.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"

namespace orvane::gralmok {

// The might of the scene reads the shipped stat names.
inline MightController* NameMightStats() {
  MightController* might = MightController::Instance();
  might->healthName = "MaxHealth";
  might->defenseName = "Defence";
  might->damageName = "Attack";
  might->criticalChangeName = "CriticalChance";
  might->attackSpeedName = "AttackSpeed";
  return might;
}

// A world with small, known tuning: levels need 100, 200, 300 experience
// (so the last level is 4), attributes go to 3, a level pays the level's
// number in gems, two experience make one point, and gems buy points at
// 10 for 100, 40 for 500, 70 for 1000.
class ProgressionFixture : public ::testing::Test {
 protected:
  ProgressionFixture() : scope_(world_) {
    global_ = std::make_shared<PlayerGlobalConfig>();
    global_->SetExpRequiredForLevels({100, 200, 300});
    global_->SetMaxPlayerLevel(4);
    global_->SetMaxPlayerLevelForEqualAttributePrices(4);
    for (auto set : {&PlayerGlobalConfig::SetHealthMaxLevel, &PlayerGlobalConfig::SetDamageMaxLevel,
                     &PlayerGlobalConfig::SetDefenceMaxLevel, &PlayerGlobalConfig::SetSpeedMaxLevel})
      (global_.get()->*set)(3);
    GameConfigManager::Instance()->Set(global_);
    economy_ = std::make_shared<EconomyConfig>();
    economy_->SetXpToPointsRatio(2.0f);
    economy_->SetGemsPerLevelBaseMultiplier(1.0f);
    economy_->SetConverterSlot1(Offer(10, 100));
    economy_->SetConverterSlot2(Offer(40, 500));
    economy_->SetConverterSlot3(Offer(70, 1000));
    GameConfigManager::Instance()->Set(economy_);
    controller_.Initialize(&progress_, &setup_, &currencies_);
  }

  static CurrencyPackage Offer(int gems, int points) {
    CurrencyPackage p;
    p.resultCurrency = common::Currency("points", points);
    p.sourceCurrency = common::Currency("gems", gems);
    return p;
  }

  engine::World world_;
  engine::World::Scope scope_;
  std::shared_ptr<PlayerGlobalConfig> global_;
  std::shared_ptr<EconomyConfig> economy_;
  PlayerProgress progress_;
  PlayerSetup setup_;
  common::CurrencyStorage currencies_;
  PlayerRPGController controller_;
};

}  // namespace orvane::gralmok
