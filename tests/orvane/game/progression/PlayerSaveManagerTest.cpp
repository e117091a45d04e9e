#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerProgressParsableHolder.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/RPGPurchaseHelper.hpp"
#include "orvane/game/ui/CurrenciesMediator.hpp"
#include "orvane/game/ui/LevelMediator.hpp"
#include "orvane/game/ui/StatsTabMediator.hpp"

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

// A log-out replaces the save record with a fresh copy of the template, and
// a log-in to another account replaces it again before reading that
// account's save into it. The heads-up display's mediators, the stats tab,
// the purchase helper and the character's PlayerInfo kept the controller
// from before: each goes on working on the new record, with no request for
// the controller in between (run under the address sanitizer, a read of
// the old record fails here).
TEST(PlayerSaveManager, ComponentsThatKeptTheControllerWorkOnTheNextAccountsRecord) {
  engine::World world;
  engine::World::Scope scope(world);
  PlayerSaveManager* manager = PlayerSaveManager::Instance();
  PlayerRPGController& controller = manager->GetMainPlayerRPGController();
  engine::Object* hud = engine::InstantiateTemplate("UI/HUD/GameplayHUD");
  ASSERT_NE(hud, nullptr);
  RPGPurchaseHelper* helper = RPGPurchaseHelper::Instance();
  ASSERT_NE(helper, nullptr);
  auto* info = engine::Object::Create("player")->AddComponent<PlayerInfo>();
  info->Initialize(&controller);
  world.Step(0.02f);
  auto* stats = hud->GetComponentInChildren<StatsTabMediator>(true);
  auto* level = hud->GetComponentInChildren<LevelMediator>(true);
  auto* currencies = hud->GetComponentInChildren<CurrenciesMediator>(true);
  ASSERT_TRUE(stats && level && currencies);

  common::CommonDataHolder* data = common::CommonDataHolder::Instance();
  const std::weak_ptr<PlayerSaveHolder> guest = data->GetSave<PlayerSaveHolder>();
  data->RecreateSaveInstance();  // the log-out
  data->RecreateSaveInstance();  // the log-in to another account
  EXPECT_TRUE(guest.expired()) << "the old record is let go once nobody points into it";
  const std::shared_ptr<PlayerSaveHolder> account = data->GetSave<PlayerSaveHolder>();
  account->GetPlayerProgress().experienceStorage.SetExperienceLevel(6);
  account->GetPlayerSetup().SetName("Other");

  EXPECT_EQ(info->Level(), 6);
  ASSERT_EQ(info->playerSetup(), &account->GetPlayerSetup());
  EXPECT_EQ(info->playerSetup()->Name(), "Other");
  // A kill's experience and a reward reach the mediators, which read the
  // controller in their handlers.
  controller.AddExperience(controller.ExpForNextLevel());
  controller.AddCurrency("points", 5);
  stats->Refresh();
  helper->ShowNotEnoughGemsPopup();
  world.Step(0.02f);
  EXPECT_EQ(account->GetPlayerProgress().experienceStorage.ExperienceLevel(), 7);
  EXPECT_EQ(&manager->GetMainPlayerRPGController(), &controller);
  EXPECT_EQ(manager->SaveHolder(), account.get());
}

// A set-up that changes the save template makes the copies again on the next
// lookup; the bound controller follows the new copy (and the lookup inside
// its re-binding does not start the copies over).
TEST(PlayerSaveManager, ANewSaveTemplateAtSetUpRebindsOnce) {
  engine::World world;
  engine::World::Scope scope(world);
  PlayerSaveManager* manager = PlayerSaveManager::Instance();
  PlayerRPGController& controller = manager->GetMainPlayerRPGController();
  common::CommonDataHolder* data = common::CommonDataHolder::Instance();
  const common::ScriptableData copy = data->save.Clone();
  data->SetSave(copy.SharedAsset(), copy.objectKey);
  const std::shared_ptr<PlayerSaveHolder> fresh = data->GetSave<PlayerSaveHolder>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(manager->SaveHolder(), fresh.get());
  EXPECT_EQ(controller.GetPlayerProgress(), &fresh->GetPlayerProgress());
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
