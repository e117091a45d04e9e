/*
 * Checks how character stats reach the health and movement controllers, and how a single might
 * number is worked out from them. The fixture builds one character with all the components and
 * steps the world once; its tests then set stats on the provider and read the controllers
 * directly, without another step. The might test needs no character: it fills a CharacterStats by
 * hand after setting the global configuration.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/common/characters/CharacterStatsProvider.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/MightController.hpp"
#include "orvane/game/progression/PlayerStatsController.hpp"

namespace orvane::gralmok {
namespace {

class StatsTest : public ::testing::Test {
 protected:
  StatsTest() : scope_(world_) {
    engine::Object* o = engine::Object::Create("Character");
    o->AddComponent<common::CharacterCache>();
    provider_ = o->AddComponent<common::CharacterStatsProvider>();
    health_ = o->AddComponent<common::HealthController>();
    movement_ = o->AddComponent<common::CharacterMovementController>();
    o->AddComponent<PlayerStatsController>();
    world_.Step(0.02f);
  }
  // The world comes before its scope, so that it is built first and outlives it. Both exist when
  // the constructor body creates the character.
  engine::World world_;
  engine::World::Scope scope_;
  common::CharacterStatsProvider* provider_ = nullptr;
  common::HealthController* health_ = nullptr;
  common::CharacterMovementController* movement_ = nullptr;
};

TEST_F(StatsTest, MaximumHealthKeepsTheFractionAndMissingStatsLeaveTheirTargets) {
  health_->SetMaxHealth(100);
  health_->SetCurrentHealth(50);
  provider_->SetStat("Defence", 0.5f);
  EXPECT_FLOAT_EQ(health_->MaxHealth(), 100) << "no MaxHealth stat";
  provider_->SetStat("MaxHealth", 200);
  EXPECT_FLOAT_EQ(health_->MaxHealth(), 200);
  // Half of 100 before, half of 200 after: the current health follows the maximum in proportion.
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), 100);
}

TEST_F(StatsTest, BackwardSpeedIsHalfTheForwardSpeedUnlessNamed) {
  provider_->SetStat("MovementSpeed", 6);
  EXPECT_FLOAT_EQ(movement_->Speed(), 6);
  EXPECT_FLOAT_EQ(movement_->BackwardSpeed(), 3);
  provider_->SetStat("BackwardMovement", 5);
  // Without a stat of its own the backward speed was 6 / 2 = 3; the named stat replaces that
  // value.
  EXPECT_FLOAT_EQ(movement_->BackwardSpeed(), 5);
}

TEST(Might, FromStatsByTheConfiguredNames) {
  engine::World world;
  engine::World::Scope scope(world);
  auto global = std::make_shared<PlayerGlobalConfig>();
  global->SetCriticalBaseDamage(2);
  GameConfigManager::Instance()->Set(global);
  MightController* might = NameMightStats();
  common::CharacterStats stats;
  for (auto [name, value] : {std::pair{"MaxHealth", 100.0f},
                             {"Defence", 0.5f},
                             {"Attack", 10.0f},
                             {"CriticalChance", 0.2f},
                             {"AttackSpeed", 1.5f}})
    stats.stats.emplace_back(name, value);
  // Damage is 10 * 1.5 * (0.8 + 0.2 * 2) = 18, with 2 as the critical factor. Health over the
  // undefended part is 100 / (1 - 0.5) = 200, and 18 * 200 = 3600.
  EXPECT_FLOAT_EQ(might->GetMightFromStats(&stats), 3600);
  stats.GetStat("Defence")->SetValue(1);
  // Full defence would divide by zero. With the divisor held at 0.001, 18 * 100 / 0.001 = 1800000.
  EXPECT_FLOAT_EQ(might->GetMightFromStats(&stats), 3600 * 500) << "defence divides by 0.001 at most";
  stats.GetStat("CriticalChance")->SetValue(1);
  stats.GetStat("Defence")->SetValue(0);
  EXPECT_FLOAT_EQ(might->GetMightFromStats(&stats), 2 * 10 * 1.5f * 100)
      << "a sure critical hit deals K times";
  // Index 2 is "Attack", by the order of the list above.
  stats.stats.erase(stats.stats.begin() + 2);
  EXPECT_FLOAT_EQ(might->GetMightFromStats(&stats), 0) << "no damage stat";
  EXPECT_FLOAT_EQ(might->GetMightFromStats(nullptr), 0);
}

}  // namespace
}  // namespace orvane::gralmok
