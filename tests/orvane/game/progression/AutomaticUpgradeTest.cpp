#include <gtest/gtest.h>

#include "ProgressionFixture.hpp"
#include "engine/core/Object.hpp"
#include "orvane/game/progression/AutomaticAttributeUpgrade.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/game/progression/ProgressionQueries.hpp"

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
