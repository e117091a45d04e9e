/*
 * Steps an engine world by hand while a scene manager loads lists of small scenes, and checks the
 * entries' isLoaded flags, isLoading and the number of onScenesLoaded calls. The tests with their
 * own lists put the configuration and the game mode in place first, then build the manager, call
 * Load() and step frames, since scenes arrive only as the world steps. The custom manager is the
 * exception: it gets its list directly and starts loading without a Load() call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Scenes.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/flow/CustomSceneManager.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/flow/GameplaySceneManager.hpp"
#include "orvane/game/flow/GameplayScenesGlobalConfig.hpp"

namespace orvane::gralmok {
namespace {

// Marks the active entry with a star, so {"Arena", true} becomes "Arena*". A null list gives an
// empty result, the same as a list without entries.
std::vector<std::string> Names(const std::vector<GameplaySceneData>* scenes) {
  std::vector<std::string> names;
  if (scenes)
    for (const GameplaySceneData& d : *scenes) names.push_back(d.sceneName + (d.active ? "*" : ""));
  return names;
}

class GameplaySceneManagerTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so scope_ has already made world_ the current
  // one.
  GameplaySceneManagerTest() { engine::ProjectSettings::Load(world_); }

  // PvE: "EmptyWorld", "Empty" (active) and "Empty" again; PvP: "EmptyWorld" (active).
  void UseTestLists() {
    auto pve = std::make_shared<GameplaySceneConfig>();
    // "Empty" stands twice on purpose: it shows how the flags behave when two entries share one
    // name.
    pve->gameplayScenes = {{"EmptyWorld", false}, {"Empty", true}, {"Empty", false}};
    auto pvp = std::make_shared<GameplaySceneConfig>();
    pvp->gameplayScenes = {{"EmptyWorld", true}};
    auto config = std::make_shared<GameplayScenesGlobalConfig>();
    config->pveGameplaySceneConfig = engine::AssetRef<GameplaySceneConfig>(pve);
    config->pvpGameplaySceneConfig = engine::AssetRef<GameplaySceneConfig>(pvp);
    GameConfigManager::Instance()->Set(config);
  }
  GameplaySceneManager* MakeManager() {
    engine::Object* o = engine::Object::Create("Scenes");
    o->KeepAcrossSceneLoads();  // not in the scenes it unloads
    auto* manager = o->AddComponent<GameplaySceneManager>();
    manager->onScenesLoaded.Add([this] { ++completions_; });
    return manager;
  }
  // One step is enough for the scene to be in; the checks that follow a call rely on that.
  void LoadAdditive(const char* name) {
    engine::Scenes::Current().Load(name, engine::LoadMode::Additive);
    world_.Step(0.02f);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(0.02f);
  }

  engine::World world_;
  // Declared after world_, so it is made after the world and gone before it.
  engine::World::Scope scope_{world_};
  int completions_ = 0;
};

TEST_F(GameplaySceneManagerTest, TheShippedListsFollowTheGameMode) {
  GameplaySceneManager* manager = MakeManager();
  ASSERT_NE(manager->scenesConfig, nullptr);
  // One manager serves all three rows, so the list has to be chosen at each call and not once at
  // wake-up. Mode none gets the same list as pvp.
  const std::pair<GameMode, std::vector<std::string>> cases[] = {
      {GameMode::coop, {"Hunting", "Arena*"}},
      {GameMode::pvp, {"Arena*"}},
      {GameMode::none, {"Arena*"}},
  };
  for (const auto& [mode, names] : cases) {
    GameModeManager::Instance()->SetGameMode(mode);
    EXPECT_EQ(Names(manager->CurrentScenes()), names) << static_cast<int>(mode);
  }
}

TEST_F(GameplaySceneManagerTest, APartialLoadCompletesOnceWhenTheLastMissingSceneArrives) {
  UseTestLists();
  GameModeManager::Instance()->SetGameMode(GameMode::coop);
  LoadAdditive("Empty");
  GameplaySceneManager* manager = MakeManager();
  EXPECT_TRUE(manager->GetSceneData("Empty")->isLoaded) << "read from the engine on wake-up";
  EXPECT_FALSE(manager->GetSceneData("EmptyWorld")->isLoaded);
  EXPECT_EQ(manager->GetSceneData("empty"), nullptr) << "exact names";

  logging::Capture capture;
  // Of the three entries only "EmptyWorld" is still missing, so one arriving scene completes the
  // load and onScenesLoaded comes once.
  manager->Load();
  EXPECT_TRUE(manager->isLoading);
  EXPECT_EQ(capture.Count("Scene: Empty is already loaded."), 2u) << "both entries of that name";
  Frames(3);
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(manager->isLoading);
  EXPECT_TRUE(manager->AreAllScenesLoaded());
  EXPECT_TRUE(capture.Contains("Gameplay scenes loaded."));

  engine::Scenes::Current().Unload(engine::Scenes::Current().FindByName("Empty"));
  Frames(1);
  EXPECT_FALSE((*manager->CurrentScenes())[1].isLoaded);
  EXPECT_TRUE((*manager->CurrentScenes())[2].isLoaded) << "only the first entry of a name follows";
  LoadAdditive("Empty");  // unrequested: flags only
  EXPECT_TRUE(manager->GetSceneData("Empty")->isLoaded);
  // A scene that comes back without a Load() pending updates its flag but must not report
  // completion a second time.
  EXPECT_EQ(completions_, 1);
}

TEST_F(GameplaySceneManagerTest, ALoadOfScenesAllThereReportsNothingUntilAnotherSceneLoads) {
  UseTestLists();
  GameModeManager::Instance()->SetGameMode(GameMode::pvp);
  LoadAdditive("EmptyWorld");
  GameplaySceneManager* manager = MakeManager();
  // Nothing is missing, so no scene arrives to trigger the completion check. Load() does not
  // complete by itself, and isLoading stays true until some scene loads, even one outside the
  // list.
  manager->Load();
  Frames(3);
  EXPECT_EQ(completions_, 0);
  EXPECT_TRUE(manager->isLoading);
  LoadAdditive("Empty");  // of no list
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(manager->isLoading);
}

TEST_F(GameplaySceneManagerTest, TheActiveEntryBecomesTheActiveSceneAndUnloadsClearTheFlag) {
  UseTestLists();
  GameModeManager::Instance()->SetGameMode(GameMode::pvp);
  GameplaySceneManager* manager = MakeManager();
  manager->Load();
  Frames(4);
  ASSERT_EQ(completions_, 1);
  EXPECT_EQ(engine::Scenes::Current().Active().Name(), "EmptyWorld");
  engine::Scenes::Current().Unload(engine::Scenes::Current().FindByName("EmptyWorld"));
  Frames(1);
  EXPECT_FALSE(manager->GetSceneData("EmptyWorld")->isLoaded);
  EXPECT_FALSE(manager->AreAllScenesLoaded());
}

TEST_F(GameplaySceneManagerTest, AMissingSceneIsCountedAndNeverCompletes) {
  auto list = std::make_shared<GameplaySceneConfig>();
  // The scene that cannot be found keeps the list incomplete for good: it raises failedLoads to 1,
  // and isLoading never falls.
  list->gameplayScenes = {{"NoSuchScene", false}, {"Empty", true}};
  auto config = std::make_shared<GameplayScenesGlobalConfig>();
  config->pvpGameplaySceneConfig = engine::AssetRef<GameplaySceneConfig>(list);
  GameConfigManager::Instance()->Set(config);
  GameModeManager::Instance()->SetGameMode(GameMode::pvp);
  GameplaySceneManager* manager = MakeManager();
  manager->Load();
  Frames(3);
  EXPECT_EQ(manager->failedLoads, 1);
  EXPECT_EQ(completions_, 0);
  EXPECT_TRUE(manager->isLoading);
}

TEST_F(GameplaySceneManagerTest, ACustomManagerLoadsItsOwnListAtStartAndIsFoundAsTheManager) {
  engine::Object* o = engine::Object::Create("Custom");
  // Kept inactive while the list and the listener are set, so both are in place when activation
  // wakes the component.
  o->SetActive(false);
  auto* custom = o->AddComponent<CustomSceneManager>();
  custom->scenes = {{"EmptyWorld", true}};
  custom->onScenesLoaded.Add([this] { ++completions_; });
  o->SetActive(true);
  EXPECT_EQ(GameplaySceneManager::Instance(), custom);
  EXPECT_EQ(custom->scenesConfig, nullptr) << "the base's wake-up does not run";
  Frames(4);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(engine::Scenes::Current().Active().Name(), "EmptyWorld");
}

}  // namespace
}  // namespace orvane::gralmok
