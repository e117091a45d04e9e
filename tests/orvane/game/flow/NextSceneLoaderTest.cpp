/*
 * Steps a world holding a NextSceneLoader and checks when the scene Empty appears: after the
 * feature request has finished, even by failing, or without that wait when waitForCloudPlug is
 * off, and not at all without a name. MakeLoader builds the loader, and the tests change its
 * fields before the first Step.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Scenes.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/flow/NextSceneLoader.hpp"

namespace orvane::gralmok {
namespace {

class NextSceneLoaderTest : public ::testing::Test {
 protected:
  bool EmptyLoaded() { return engine::Scenes::Of(world_).FindByName("Empty").IsValid(); }
  NextSceneLoader& MakeLoader(bool wait) {
    // The object's name ends up in the error text that the last test looks for.
    engine::Object* object = engine::Object::Create("loader");
    NextSceneLoader* loader = object->AddComponent<NextSceneLoader>();
    loader->sceneName = "Empty";
    loader->waitForCloudPlug = wait;
    return *loader;
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
};

TEST_F(NextSceneLoaderTest, WaitsForTheFeatureRequestBeforeLoadingTheNextScene) {
  cloud::CloudFeaturesPlug* plug = engine::Object::Create("plug")->AddComponent<cloud::CloudFeaturesPlug>();
  // Nothing listens there: the request fails, and start-up still goes on.
  plug->windowsAzureURL = "http://127.0.0.1:1/switches";
  int finished = 0;
  plug->onFinished.Add([&] { ++finished; });
  MakeLoader(true);
  world_.Step(0.01f);
  EXPECT_FALSE(EmptyLoaded());
  // The request takes real time, so the loop sleeps as well as steps. It gives up after 2000
  // rounds, at least a second of sleeping, and the assertion below then reports the failure.
  for (int i = 0; i < 2000 && finished == 0; ++i) {
    world_.Step(0.001f);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  ASSERT_EQ(finished, 1);
  world_.Step(0.01f);
  EXPECT_TRUE(EmptyLoaded());
  EXPECT_TRUE(
      log_.Contains(logging::Level::Error, "error reading response from http://127.0.0.1:1/switches"));
}

TEST_F(NextSceneLoaderTest, AddsTheSceneNextToTheOpenOnesInBothModes) {
  for (bool async : {true, false}) {
    SCOPED_TRACE(async ? "async" : "at once");
    // A plain load replaces what the earlier round left open, so each round starts from one scene.
    engine::Scenes::Of(world_).Load("Empty");
    world_.Step(0.01f);
    ASSERT_EQ(engine::Scenes::Of(world_).LoadedCount(), 1);
    MakeLoader(false).loadSceneAsync = async;
    for (int i = 0; i < 20; ++i) world_.Step(0.01f);
    EXPECT_EQ(engine::Scenes::Of(world_).LoadedCount(), 2) << "additive: the open scene stays";
  }
}

TEST_F(NextSceneLoaderTest, WithoutASceneNameItLogsAndLoadsNothing) {
  NextSceneLoader& loader = MakeLoader(false);
  loader.sceneName.clear();
  world_.Step(0.01f);
  world_.Step(0.01f);
  EXPECT_EQ(engine::Scenes::Of(world_).LoadedCount(), 0);
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "Brak wartości sceny do wczytania w obiekcie loader"));
}

}  // namespace
}  // namespace orvane::gralmok
