#include <gtest/gtest.h>

#include "ProgressionFixture.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/Template.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/progression/AutomaticAttributeUpgrade.hpp"
#include "orvane/game/progression/AutomaticSkillUpgrade.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/game/progression/ProgressionQueries.hpp"
#include "orvane/game/progression/RPGStatsProvider.hpp"

namespace orvane::gralmok {
namespace {

class AutomaticUpgradeTest : public ProgressionFixture {};

TEST_F(AutomaticUpgradeTest, AttributeUpgradesPayOnePricePerLevel) {
  PlayerRPGController& main = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  ASSERT_TRUE(main.IsBound());
  engine::Object::Create("Bot")->AddComponent<AutomaticAttributeUpgrade>();
  world_.Step(0.02f);
  int spent = 0;
  main.OnAttributeBought.Add([&](AttributeType, int, const std::vector<common::Currency>& paid) {
    for (const common::Currency& c : paid) spent += c.Value();
  });
  main.AddCurrency("points", 100);

  int expected = 0, levels = 0;
  for (AttributeType a :
       {AttributeType::Health, AttributeType::Damage, AttributeType::Defence, AttributeType::Speed})
    for (int level = 2; level <= main.GetAttributeLevel(a); ++level) {
      expected += ProgressionFormulas::GetAttributePrice(level);
      ++levels;
    }
  EXPECT_GE(levels, 2);
  EXPECT_EQ(spent, expected);
  EXPECT_EQ(main.GetCurrencyValue("points"), 100 - expected);
}

}  // namespace
}  // namespace orvane::gralmok

namespace orvane::gralmok {
namespace {

TEST(PlayerBotTemplate, IsThePlayerWithTheAutomaticUpgrades) {
  engine::World world;
  engine::World::Scope scope(world);
  logging::Capture capture;
  engine::Object* bot = engine::InstantiateTemplate("Characters/PlayerBot");
  ASSERT_NE(bot, nullptr);
  EXPECT_EQ(bot->Name(), "PlayerBot");
  EXPECT_NE(bot->GetComponent<AutomaticAttributeUpgrade>(), nullptr);
  EXPECT_NE(bot->GetComponent<AutomaticSkillUpgrade>(), nullptr);
  EXPECT_NE(bot->GetComponent<RPGStatsProvider>(), nullptr);
  EXPECT_FALSE(capture.Contains("unknown component type"));
}

}  // namespace
}  // namespace orvane::gralmok
