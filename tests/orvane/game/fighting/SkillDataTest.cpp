/*
 * Checks the data behind skills: how a parameter's value follows from its level and bounds, how
 * global settings are kept, and whether shipped skills, templates and trees can be found by id.
 * Bounds are reached in two steps, from parameter name to bound name to limits, through tables
 * held by shared instances. Tests that need tables or lists of their own put them in place before
 * reading a value; the others read what is shipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/presentation/NetworkPerformanceMap.hpp"
#include "orvane/common/presentation/PerformanceParamsHelper.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"
#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/fighting/SkillData.hpp"
#include "orvane/game/fighting/SkillGlobalConfig.hpp"
#include "orvane/game/fighting/SkillParameterMap.hpp"
#include "orvane/game/fighting/SkillRepository.hpp"
#include "orvane/game/fighting/SkillTreeController.hpp"

namespace orvane::gralmok {
namespace {

class SkillDataTest : public ::testing::Test {
 protected:
  SkillDataTest() : scope_(world_) { EnsureFightingComponents(); }

  // A parameter whose values pass through bounds [low, high].
  SkillParameterData Bounded(float base, float perLevel, bool exponential, float low, float high) {
    // Both tables are replaced whole, not added to, so the latest bounds are the ones that stand.
    // The parameter carries just its name, and a caller reads its value before asking for the next
    // one.
    quality::NetworkPerformanceMap::Instance()->namesMap = {{"P", "PBounds"}};
    quality::PerformanceParamsHelper::Instance()->paramList = {{"PBounds", low, high}};
    SkillParameterData p;
    p.parameterName = "P";
    p.SetBaseValue(base);
    p.SetValuePerLevel(perLevel);
    p.isExpotential = exponential;
    return p;
  }

  engine::World world_;
  engine::World::Scope scope_;
};

// Levels below 1 count as 1, and growth starts from the second level. Linear values are base +
// perLevel * (level - 1): 10 + 2 * 2 = 14 at level 3. Exponential ones are base * perLevel^(level
// - 1): 10 * 1.5^2 = 22.5 at level 3. A factor of 0 thus still gives 10 at level 1, as 0^0 is 1,
// and 0 from level 2 on.
TEST_F(SkillDataTest, ValuesGrowWithTheLevelArgumentAndStayInsideTheirBounds) {
  struct Case {
    float base, perLevel;
    bool exponential;
    float low, high;
    int level;
    float expected;
  };
  const Case cases[] = {
      {10, 2, false, -100, 100, 0, 10}, {10, 2, false, -100, 100, 1, 10},
      {10, 2, false, -100, 100, 3, 14}, {5, 1, false, -100, 100, -3, 5},
      {5, 1, false, -100, 100, 4, 8},   {10, 1.5f, true, -100, 100, 3, 22.5f},
      {10, 0, true, -100, 100, 1, 10},  {10, 0, true, -100, 100, 2, 0},
      {10, 0, true, -100, 100, 5, 0},   {0.5f, 0, false, 1, 3, 0, 1},
      {2, 0, false, 1, 3, 0, 2},        {7, 0, false, 1, 3, 0, 3},
      {3.5f, 0, false, 4, 3, 0, 4},  // the lower bound wins when they cross
  };
  for (const Case& c : cases) {
    const SkillParameterData p = Bounded(c.base, c.perLevel, c.exponential, c.low, c.high);
    EXPECT_FLOAT_EQ(p.GetValue(c.level), c.expected) << c.base << " " << c.perLevel << " level " << c.level;
  }
}

// The tables hold an entry for another name, so the miss comes from the name and not from empty
// tables. An unknown name is answered with an empty string, and the value then goes unclamped.
TEST_F(SkillDataTest, AParameterWithoutBoundsKeepsItsValue) {
  quality::NetworkPerformanceMap::Instance()->namesMap = {{"Other", "PBounds"}};
  quality::PerformanceParamsHelper::Instance()->paramList = {{"PBounds", -100, 100}};
  SkillParameterData p;
  p.parameterName = "Unmapped";
  p.SetBaseValue(42.0f);
  EXPECT_FLOAT_EQ(p.GetValue(1), 42.0f) << "bounds of 0 and 0 would make it 0";
  EXPECT_EQ(quality::NetworkPerformanceMap::Instance()->GetNetworkParameterName("Unmapped"), "");
}

// The clamped value must equal the raw one at all levels from 0 to the maximum, so bounds that are
// too narrow for shipped data fail here. Requiring at least five skills keeps an empty folder from
// passing with nothing checked.
TEST_F(SkillDataTest, EveryShippedParameterIsMappedToBoundsThatHoldItsValues) {
  std::vector<std::string> unmapped;
  const auto* map = quality::NetworkPerformanceMap::Instance();
  const auto* bounds = quality::PerformanceParamsHelper::Instance();
  const auto all = engine::Resources::LoadAll<SkillData>(SkillConfigs::kSkillDataFolder);
  ASSERT_GE(all.size(), 5u);
  for (const auto& data : all)
    for (const SkillParameterData& p : data->skillParameters) {
      const std::string& bound = map->GetNetworkParameterName(p.parameterName);
      if (bound.empty() || !bounds->GetParam(bound)) {
        unmapped.push_back(data->skillID + "/" + p.parameterName);
        continue;
      }
      for (int level = 0; level <= SkillGlobalConfig::MAX_MAX_SKILL_LEVEL; ++level)
        EXPECT_FLOAT_EQ(p.GetValue(level), p.RawValue(level)) << data->skillID << "/" << p.parameterName;
    }
  // The streamed message is evaluated just when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(unmapped.empty()) << unmapped.front();
}

TEST_F(SkillDataTest, TheMaximumLevelStaysTenAndPricesReadAscending) {
  logging::Capture capture;
  SkillGlobalConfig config;
  config.SetMaxSkillLevel(10);
  EXPECT_FALSE(capture.Contains("MaxSkillLevel"));
  config.SetMaxSkillLevel(12);
  EXPECT_EQ(config.MaxSkillLevel(), 10);
  EXPECT_TRUE(capture.Contains("SkillGlobalConfig.MaxSkillLevel trying to set: 12"));
  config.SetSkillLevelPrices({300, 100, 200});
  EXPECT_EQ(config.SkillLevelPrices(), (std::vector<float>{100, 200, 300}));
  // The field is read after the getter, so this holds whether the sorting is done when the prices
  // are set or when they are first read.
  EXPECT_EQ(config.skillLevelPrices, (std::vector<float>{100, 200, 300})) << "sorted in place";
}

// A lookup made while the list is empty must not mark the map as loaded, or the later lookup of
// the same name would still find nothing. A name missing from a filled list gives null as well.
TEST_F(SkillDataTest, TheDisplayMapLoadsOnceTheListHasEntries) {
  SkillConfigs::Current().SetSkillParametersData(std::make_shared<SkillParametersData>());
  SkillParameterMap* map = SkillParameterMap::Instance();
  EXPECT_EQ(map->GetMap("Attack"), nullptr);
  auto list = std::make_shared<SkillParametersData>();
  list->parametersList = {{"Attack", "Damage", "x", 2, false}};
  SkillConfigs::Current().SetSkillParametersData(list);
  ASSERT_NE(map->GetMap("Attack"), nullptr);
  EXPECT_EQ(map->GetMap("Attack")->displayedName, "Damage");
  EXPECT_EQ(map->GetMap("Range"), nullptr);
}

TEST_F(SkillDataTest, SkillsAreFoundByIdInTheShippedDataTemplatesAndTrees) {
  logging::Capture capture;
  for (const char* id : {"BasicAttack", "Heal", "RangedBite", "Dash", "WolfBite", "Howl", "FrostSpit",
                         "Regeneration", "StoneSkin", "Burn", "LifeStealBite"}) {
    EXPECT_NE(SkillConfigs::Current().GetSkillConfig(id), nullptr) << id;
    EXPECT_NE(SkillRepository::Instance()->GetSkillTemplateByID(id), nullptr) << id;
  }
  EXPECT_EQ(SkillRepository::Instance()->GetSkillTemplateByID("Nope"), nullptr);
  EXPECT_TRUE(capture.Contains("Skill: Nope not found."));
  EXPECT_EQ(SkillConfigs::Current().GetSkillConfig("Nope"), nullptr);

  // Three trees have indices 0 to 2, so -1 and 3 are the nearest ones outside and give no nodes.
  // Without an index the nodes of all trees are returned, 9 in total, which must agree with the
  // count taken from the configuration. That is fewer than the eleven ids above: a skill need not
  // be in a tree.
  auto* trees = SkillTreeController::Instance();
  ASSERT_EQ(trees->SkillTrees().size(), 3u);
  const SkillTreeNode* heal = trees->FindSkillNode("Heal");
  ASSERT_NE(heal, nullptr);
  EXPECT_TRUE(heal->IsRoot());
  EXPECT_EQ(trees->GetSkillNodes().size(), 9u);
  EXPECT_TRUE(trees->GetSkillNodes(-1).empty());
  EXPECT_TRUE(trees->GetSkillNodes(3).empty());
  EXPECT_EQ(SkillConfigs::Current().SkillTreesConfig()->GetAllSkillsInTrees().size(), 9u);
}

}  // namespace
}  // namespace orvane::gralmok
