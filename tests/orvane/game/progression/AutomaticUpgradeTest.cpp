/*
 * Checks that bots spend a gift of currency by themselves, paying one price per level gained, and
 * that casts by the local character are counted in the save. Purchases are observed through the
 * main player controller's bought events, whose sums are compared with the balances. The slot test
 * also moves time, in steps of 0.02 seconds, to find the cooldown's end. The last test uses a
 * world of its own and looks at the bot template alone.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/Template.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"
#include "orvane/game/progression/AutomaticAttributeUpgrade.hpp"
#include "orvane/game/progression/AutomaticSkillUpgrade.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/game/progression/ProgressionQueries.hpp"
#include "orvane/game/progression/RPGStatsProvider.hpp"
#include "orvane/game/progression/SkillUsageMediator.hpp"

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
  // No step follows the gift, so the purchases have to happen inside this call for the checks
  // below to see them.
  main.AddCurrency("points", 100);

  int expected = 0, levels = 0;
  // Level 1 is free, so the prices start at level 2. An attribute that reached level 3 adds the
  // prices of levels 2 and 3.
  for (AttributeType a :
       {AttributeType::Health, AttributeType::Damage, AttributeType::Defence, AttributeType::Speed})
    for (int level = 2; level <= main.GetAttributeLevel(a); ++level) {
      expected += ProgressionFormulas::GetAttributePrice(level);
      ++levels;
    }
  // Without this the two checks below would also pass if nothing had been bought, with 0 spent and
  // 0 expected.
  EXPECT_GE(levels, 2);
  EXPECT_EQ(spent, expected);
  EXPECT_EQ(main.GetCurrencyValue("points"), 100 - expected);
}

}  // namespace
}  // namespace orvane::gralmok

namespace orvane::gralmok {
namespace {

TEST_F(AutomaticUpgradeTest, SkillUpgradesPayOnePricePerLevelAndSlotsChangeAfterTheCooldown) {
  PlayerRPGController& main = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  engine::Object* bot = engine::InstantiateTemplate("Characters/PlayerBot");
  ASSERT_NE(bot, nullptr);
  auto* skills = bot->GetComponent<SkillController>();
  auto* upgrade = bot->GetComponent<AutomaticSkillUpgrade>();
  ASSERT_TRUE(skills && upgrade);
  upgrade->SkillChangeCooldown = 1.0f;
  world_.Step(0.02f);
  int spent = 0, levels = 0;
  main.OnSkillBought.Add([&](const std::string&, int, int price) {
    spent += price;
    ++levels;
  });
  main.AddExperience(300);  // level 4: more skills open up
  const int before = main.GetCurrencyValue("gems");
  main.AddCurrency("gems", 5000);
  ASSERT_GE(levels, 2) << "several levels bought from one gift";
  EXPECT_EQ(spent, before + 5000 - main.GetCurrencyValue("gems")) << "each level paid once";

  // Emptied slots show whether the next shuffle comes.
  for (int slot = 1; slot < static_cast<int>(skills->ActiveSkills().size()); ++slot)
    skills->SetActiveSkillInstance(slot, nullptr);
  // Counting starts after the slots are emptied, so the null assignments above don't count as
  // changes.
  int slotChanges = 0;
  skills->ActiveSkillSet.Add([&](Skill*, int) { ++slotChanges; });
  // 45 steps of 0.02 make 0.9 seconds, just short of the cooldown of 1. The ten steps after the
  // check bring the total to 1.1.
  for (int i = 0; i < 45; ++i) world_.Step(0.02f);
  EXPECT_EQ(slotChanges, 0) << "not before the cooldown";
  for (int i = 0; i < 10; ++i) world_.Step(0.02f);
  EXPECT_GT(slotChanges, 0);
}

TEST_F(AutomaticUpgradeTest, CastsOfTheLocalCharacterAreCountedInTheSave) {
  engine::Object* player = engine::Object::Create("Player");
  player->AddComponent<common::CharacterCache>();
  auto* skills = player->AddComponent<GralSkillController>();
  player->AddComponent<SkillUsageMediator>();
  world_.Step(0.02f);
  // The cast event is raised directly, so the count depends on the mediator's listening and not on
  // a skill that really runs.
  skills->SkillCast.Invoke("Heal");
  skills->SkillCast.Invoke("Heal");
  PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->SkillUsageStatistics()["Heal"].CastCount.Value(), 2);
}

TEST(PlayerBotTemplate, IsThePlayerWithTheAutomaticUpgrades) {
  engine::World world;
  engine::World::Scope scope(world);
  // The capture must exist before the template is instantiated, or a message logged while its
  // components are created would be missed.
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
