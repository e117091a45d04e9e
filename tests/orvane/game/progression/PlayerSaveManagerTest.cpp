#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/progression/PlayerProgressParsableHolder.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {
namespace {

TEST(PlayerSaveManager, AReplacedSaveRebindsTheSameControllerWithItsListeners) {
  engine::World world;
  engine::World::Scope scope(world);
  PlayerSaveManager* manager = PlayerSaveManager::Instance();
  PlayerRPGController* controller = &manager->GetMainPlayerRPGController();
  ASSERT_TRUE(controller->IsBound()) << "the shipped save template";
  common::CommonDataHolder* data = common::CommonDataHolder::Instance();
  EXPECT_NE(data->GetSave<common::CommonSaveHolder>(), nullptr);
  EXPECT_EQ(&manager->GetMainPlayerRPGController(), controller);
  EXPECT_EQ(controller->GetPlayerProgress(), &manager->SaveHolder()->GetPlayerProgress());
  int gemEvents = 0;
  controller->OnCurrencyChange.Add([&](const std::string&, int) { ++gemEvents; });

  const std::weak_ptr<PlayerSaveHolder> before = data->GetSave<PlayerSaveHolder>();
  data->RecreateSaveInstance();
  EXPECT_TRUE(before.expired()) << "the old copy is destroyed";
  const std::shared_ptr<PlayerSaveHolder> loaded = data->GetSave<PlayerSaveHolder>();
  loaded->GetPlayerProgress().experienceStorage.SetExperienceLevel(7);
  loaded->GetCurrencyStorage().GetOrAddCurrency("gems", 40);

  EXPECT_EQ(&manager->GetMainPlayerRPGController(), controller) << "the same object";
  EXPECT_EQ(controller->Level(), 7);
  EXPECT_EQ(controller->GetCurrencyValue("gems"), 40);
  EXPECT_EQ(manager->SaveHolder(), loaded.get());
  controller->AddCurrency("gems", 1);
  EXPECT_EQ(gemEvents, 1) << "its listeners stayed";
  EXPECT_EQ(loaded->GetCurrencyStorage().FindCurrency("gems")->Value(), 41);
}

TEST(PlayerProgressRecords, ReadsClampAndEntriesAreCreatedOnce) {
  ExperienceStorage xp;
  EXPECT_EQ(xp.ExperienceLevel(), 1);
  EXPECT_EQ(xp.ExperiencePoints(), 0);
  xp.SetExperienceLevel(0);
  EXPECT_EQ(xp.ExperienceLevel(), 1);
  xp.SetExperienceLevel(41);
  EXPECT_EQ(xp.ExperienceLevel(), 40);
  EXPECT_EQ(xp.experienceLevel.Value(), 41) << "reads never rewrite";
  xp.SetExperiencePoints(ExperienceStorage::MAX_PLAYER_XP + 1);
  EXPECT_EQ(xp.ExperiencePoints(), ExperienceStorage::MAX_PLAYER_XP);
  xp.SetExperiencePoints(-5);
  EXPECT_EQ(xp.ExperiencePoints(), 0);

  PlayerProgressParsableHolder holder;
  PlayerProgressParsable& other = holder["friend"];
  other.setup.SetName("Fox");
  EXPECT_EQ(&holder["friend"], &other);
  EXPECT_EQ(holder.playersProgressionList.size(), 1u);
  PlayerProgressParsable& mine = holder.DefaultProgress();
  EXPECT_EQ(mine.playerID, "default");
  EXPECT_EQ(mine.setup.SelectedSkin(), "BasicSkin");
  EXPECT_EQ(mine.progress.attributesStorage.Speed(), 1);
  EXPECT_EQ(holder.playersProgressionList.size(), 2u);
}

}  // namespace
}  // namespace orvane::gralmok
