// The first scene's loader: its scene list one load at a time, the cloud
// start after the last one, and the hand-over to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../platform/engine/data/TestFiles.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Scenes.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/common/purchases/IAPWrapper.hpp"
#include "orvane/game/adverts/InHouseAdsController.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/startup/InitSceneLoader.hpp"

namespace orvane::gralmok {
namespace {

// Scene loads and cloud results go into one event list, which lets a test check their order as
// well as their number.
class InitSceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // "Missing" is left out on purpose: the failure test lists it, and its load fails because no
    // such scene file exists.
    for (const char* name : {"Init", "A", "B", "C", "Menu"})
      dir_.Write(std::string("Scenes/") + name + ".json", R"({"settings": {}, "objects": []})");
    engine::Resources::Of(world_).SetDataRoot(dir_.Root());
    engine::Scenes::Of(world_).SceneLoaded().Add(
        [this](engine::Scene s, engine::LoadMode) { events_.push_back("loaded " + s.Name()); });
    cloud::CloudDataWrapper* wrapper = cloud::CloudDataWrapper::Instance();
    // Loading the menu replaces the scenes before it, and their objects with them. The objects
    // that the tests and the hand-over still need are therefore kept.
    wrapper->GetObject().KeepAcrossSceneLoads();
    wrapper->Actions().OnStartSuccess.Add([this] { events_.push_back("start succeeded"); });
    wrapper->Actions().OnStartError.Add(
        [this](const cloud::CloudResult&) { events_.push_back("start failed"); });
    GlobalFlowController::Instance()->GetObject().KeepAcrossSceneLoads();
    InHouseAdsController::Instance()->GetObject().KeepAcrossSceneLoads();
  }
  InitSceneLoader* MakeLoader(std::vector<std::string> scenes) {
    auto* loader = engine::Object::Create("InitSceneLoader")->AddComponent<InitSceneLoader>();
    // Filled in before the first frame, so the loader has its list by the time the world steps.
    loader->scenesToBeLoaded = std::move(scenes);
    // Read after the menu has replaced the first scene.
    loader->GetObject().KeepAcrossSceneLoads();
    return loader;
  }
  void Frames(int n) {
    // Steps at sixty frames per second, so 120 frames are two simulated seconds.
    for (int i = 0; i < n; ++i) world_.Step(1.0f / 60.0f);
  }
  int Count(const std::string& event) const {
    int n = 0;
    // The comparison adds 1 for an exact match and 0 otherwise.
    for (const std::string& e : events_) n += e == event;
    return n;
  }

  engine::test::TempDataDir dir_;
  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  std::vector<std::string> events_;
};

TEST_F(InitSceneLoaderTest, ListedScenesLoadInOrderThenTheCloudStartsOnce) {
  InitSceneLoader* loader = MakeLoader({"A", "B", "C"});
  Frames(120);
  // Three loads and one start result make four. Stopping here also keeps the range below inside
  // the list.
  ASSERT_GE(events_.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(events_.begin(), events_.begin() + 3),
            (std::vector<std::string>{"loaded A", "loaded B", "loaded C"}));
  EXPECT_EQ(loader->LoadedScenesCount(), 3);
  // Either result is accepted, so the test does not depend on how the cloud start ends, only on
  // there being exactly one.
  EXPECT_EQ(Count("start succeeded") + Count("start failed"), 1) << "one cloud start, after the third scene";
  // Covers both outcomes: after a failed start A must still be loaded, and after a successful one
  // the menu must have replaced it.
  EXPECT_EQ(engine::Scenes::Of(world_).FindByName("A").IsLoaded(), Count("start failed") == 1)
      << "additive loads: the scenes stay until the menu replaces them";
}

TEST_F(InitSceneLoaderTest, AnEmptyListNeverStartsTheCloud) {
  MakeLoader({});
  Frames(30);
  EXPECT_TRUE(events_.empty());
}

TEST_F(InitSceneLoaderTest, AListedSceneThatFailsIsLoggedAndCounted) {
  InitSceneLoader* loader = MakeLoader({"A", "Missing", "C"});
  Frames(120);
  // A failed scene counts in both totals: three entries are finished, one of them a failure. That
  // is how the loader still reaches the end of its list.
  EXPECT_EQ(loader->LoadedScenesCount(), 3);
  EXPECT_EQ(loader->FailedScenesCount(), 1);
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "the listed scene \"Missing\" could not be loaded"));
  EXPECT_EQ(Count("start succeeded") + Count("start failed"), 1) << "the start goes on";
}

TEST_F(InitSceneLoaderTest, ASuccessfulStartHandsOverToTheMenuOnce) {
  // An empty list never starts the cloud by itself, so the test can register the callbacks by hand
  // and decide when a result arrives.
  InitSceneLoader* loader = MakeLoader({});
  Frames(1);
  loader->RegisterCloudStartCallbacks();
  auto& actions = cloud::CloudDataWrapper::Instance()->Actions();
  actions.OnStartSuccess.Invoke();
  EXPECT_FALSE(loader->WaitsForCloudStart());
  EXPECT_EQ(log_.Count("InHouseAdsController.ReadConfig"), 1u);
  // Both states pass, because initialisation may already have finished by the time this is read.
  EXPECT_TRUE(common::IAPWrapper::Instance()->IsInitializing() ||
              common::IAPWrapper::Instance()->IsInitialized());
  EXPECT_TRUE(log_.Contains("globalFlowController.LoadMenuScene"));
  Frames(2);
  EXPECT_TRUE(engine::Scenes::Of(world_).FindByName("Menu").IsLoaded());
  // Drops the first hand-over's lines, so the checks below see only what the second success logs.
  log_.Clear();
  actions.OnStartSuccess.Invoke();  // a later start reaches the loader no more
  EXPECT_FALSE(log_.Contains("InHouseAdsController.ReadConfig"));
  EXPECT_FALSE(log_.Contains("globalFlowController.LoadMenuScene"));
}

TEST_F(InitSceneLoaderTest, AFailedStartOnlyLetsGo) {
  InitSceneLoader* loader = MakeLoader({});
  Frames(1);
  loader->RegisterCloudStartCallbacks();
  auto& actions = cloud::CloudDataWrapper::Instance()->Actions();
  actions.OnStartError.Invoke(cloud::CloudResult("no backend", 0));
  EXPECT_FALSE(loader->WaitsForCloudStart());
  // The retry's success belongs to the error handler: the loader loads nothing.
  actions.OnStartSuccess.Invoke();
  // The same two frames are enough for the menu to load after a success, so its absence here means
  // that no load was requested.
  Frames(2);
  EXPECT_FALSE(engine::Scenes::Of(world_).FindByName("Menu").IsLoaded());
  EXPECT_FALSE(log_.Contains("InHouseAdsController.ReadConfig"));
}

}  // namespace
}  // namespace orvane::gralmok
