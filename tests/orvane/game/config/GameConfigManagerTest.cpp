/*
 * Checks that the config manager hands out the very objects the common data holder keeps, and that
 * skill and player lookups follow the holders' order. Each test works in a World of its own,
 * entered by the fixture before the singletons are first asked for. Tests that alter a holder's
 * entries do so before the manager or the skill list reads them, because the results are kept
 * after the first use. A holder that is not there must show up as null and one error line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/services/PlayerSkillDataHolder.hpp"
#include "orvane/game/analytics/GralStatsConfig.hpp"
#include "orvane/game/animals/NPCGlobalConfig.hpp"
#include "orvane/game/animals/SpecificNPCDataHolder.hpp"
#include "orvane/game/config/FrameworkVersionConfig.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/fighting/SkillData.hpp"
#include "orvane/game/fighting/SkillGlobalConfig.hpp"
#include "orvane/game/fighting/SkillParametersData.hpp"
#include "orvane/game/fighting/SkillTreesDataHolder.hpp"
#include "orvane/game/progression/EconomyConfig.hpp"
#include "orvane/game/progression/PlayerDataHolder.hpp"

namespace orvane::gralmok {
namespace {

class GameConfigManagerTest : public ::testing::Test {
 protected:
  common::CommonDataHolder& Holder() { return *common::CommonDataHolder::Instance(); }
  // Takes the entries whose copies are a T out of the holder's list.
  template <class T>
  void RemoveFromHolder() {
    // Initialize comes first so that the erase below works on the filled list.
    Holder().Initialize();
    // The cast also matches classes derived from T. An entry with a null asset gives a null cast
    // and stays in the list.
    std::erase_if(Holder().configInstances,
                  [](const common::ScriptableData& e) { return dynamic_cast<T*>(e.Asset()) != nullptr; });
  }
  engine::World world_;
  // Declared after world_, which it refers to, and so destroyed before it.
  engine::World::Scope scope_{world_};
  logging::Capture log_;
};

TEST_F(GameConfigManagerTest, HandsOutTheHoldersCopiesOnceTaken) {
  GameConfigManager* configs = GameConfigManager::Instance();
  // These compare addresses, not contents, so an equal but separate copy would fail.
  EXPECT_EQ(configs->GameplayConfig(), Holder().GetConfig<GameplayConfig>());
  EXPECT_EQ(configs->Find<EconomyConfig>(), Holder().GetConfig<EconomyConfig>());
  EXPECT_EQ(configs->Find<NPCGlobalConfig>(), Holder().GetConfig<NPCGlobalConfig>());
  EXPECT_EQ(configs->Find<SkillGlobalConfig>(), Holder().GetConfig<SkillGlobalConfig>());
  EXPECT_EQ(configs->Find<SkillParametersData>(), Holder().GetConfig<SkillParametersData>());
  EXPECT_EQ(configs->Find<SpecificNPCDataHolder>(), Holder().GetConfig<SpecificNPCDataHolder>());
  EXPECT_EQ(configs->Find<GralStatsConfig>(), Holder().GetConfig<GralStatsConfig>());
  // Two nulls would have passed the comparison above. This stops the test before Get turns the
  // pointer into a reference.
  ASSERT_NE(configs->GameplayConfig(), nullptr);
  EXPECT_EQ(&configs->Get<GameplayConfig>(), configs->GameplayConfig());
  EXPECT_FALSE(log_.Contains(logging::Level::Error, "GameConfigManager"));

  // Every skill: the holder's, the player skill holder's, the basic attack last.
  const std::vector<SkillData*>& skills = SkillConfigs::Current().HeldSkillData();
  // An assertion, because front() and back() below need a list that is not empty.
  ASSERT_GE(skills.size(), 3u);
  EXPECT_EQ(skills.front(), Holder().GetConfigs<SkillData>().front());
  EXPECT_EQ(skills.back(), configs->Find<SkillTreesDataHolder>()->basicAttack.Get());
  // With 5 skills in the data holder and 3 in the player holder, the list has 5 + 3 + 1 = 9
  // entries, the basic attack at index 8.
  EXPECT_EQ(skills.size(), Holder().GetConfigs<SkillData>().size() +
                               common::PlayerSkillDataHolder::Instance()->GetConfigs<SkillData>().size() + 1);
  EXPECT_EQ(&SkillConfigs::Current().HeldSkillData(), &skills) << "built once";

  EXPECT_EQ(FrameworkVersionConfig::Instance()->VersionParts(), (std::array<int, 4>{1, 2, 3, 0}));
}

TEST_F(GameConfigManagerTest, TheFirstOfTwoEqualIdentifiersWins) {
  // A skill in both holders is listed twice, the data holder's first.
  SkillData* common = Holder().GetConfigs<SkillData>().front();
  common::PlayerSkillDataHolder* player = common::PlayerSkillDataHolder::Instance();
  player->Initialize();
  // The copy must go in before the first HeldSkillData call, since the list is built once and
  // would not pick it up later.
  player->configInstances.emplace_back(engine::Resources::Copy(*common), "again");
  EXPECT_EQ(std::count_if(SkillConfigs::Current().HeldSkillData().begin(),
                          SkillConfigs::Current().HeldSkillData().end(),
                          [&](SkillData* s) { return s->SkillID() == common->SkillID(); }),
            2);

  std::vector<PlayerConfig>* players = PlayerDataHolder::PlayerConfigs();
  ASSERT_NE(players, nullptr);
  ASSERT_FALSE(players->empty());
  // With n configs in the list the duplicate lands at index n, so a lookup that returned the last
  // match would give another address. push_back may move the elements, hence front() is asked for
  // again below.
  players->push_back(players->front());
  EXPECT_EQ(PlayerDataHolder::GetPlayerConfig(players->front().CharacterType()), &players->front());
  EXPECT_EQ(PlayerDataHolder::GetPlayerConfig("NoSuchSkin"), nullptr);
}

TEST_F(GameConfigManagerTest, MissingHoldersAreLoggedAndLeftAbsent) {
  RemoveFromHolder<PlayerDataHolder>();
  RemoveFromHolder<SkillTreesDataHolder>();
  GameConfigManager* configs = GameConfigManager::Instance();
  EXPECT_EQ(configs->Find<PlayerDataHolder>(), nullptr);
  // The static helpers pass the missing holder on as null instead of reading through it.
  EXPECT_EQ(PlayerDataHolder::PlayerConfigs(), nullptr);
  EXPECT_EQ(PlayerDataHolder::GetPlayerConfig("BasicSkin"), nullptr);
  EXPECT_EQ(configs->Find<SkillTreesDataHolder>(), nullptr);
  EXPECT_TRUE(std::none_of(SkillConfigs::Current().HeldSkillData().begin(),
                           SkillConfigs::Current().HeldSkillData().end(),
                           [](SkillData* s) { return s->SkillID() == "BasicAttack"; }))
      << "no trees, no basic attack";
  EXPECT_FALSE(SkillConfigs::Current().HeldSkillData().empty());
  // The holder was asked for three times above, directly and through both helpers, yet the error
  // is written once.
  EXPECT_EQ(log_.Count(logging::Level::Error, "the data holder has no PlayerDataHolder"), 1u);
  EXPECT_EQ(log_.Count(logging::Level::Error, "the data holder has no SkillTreesDataHolder"), 1u);
}

}  // namespace
}  // namespace orvane::gralmok
